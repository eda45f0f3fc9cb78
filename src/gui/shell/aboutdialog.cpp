#include "shell/aboutdialog.h"

#include "shell/dialoglook.h"
#include "shell/productinfo.h"
#include "shell/updatechecker.h"
#include "shell/weblinks.h"
#include "ui_aboutdialog.h"

using namespace Qt::StringLiterals;

AboutDialog::AboutDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::AboutDialog>())
{
    m_ui->setupUi(this);
    DialogLook::setUp(this, context);
    m_ui->iconLabel->setPixmap(QIcon(u":/icons/parvane.svg"_s).pixmap(64, 64));
    QFont product = m_ui->productLabel->font();
    product.setFamilies({u"Arial"_s, u"Liberation Sans"_s, u"DejaVu Sans"_s});
    product.setPointSize(14);
    product.setBold(true);
    m_ui->productLabel->setFont(product);
    m_ui->versionLabel->setText(UpdateChecker::versionLabel(context.product));

    connect(m_ui->checkUpdateButton, &QPushButton::clicked, this, &AboutDialog::checkForUpdate);
    connect(m_ui->downloadButton, &QPushButton::clicked, this,
            [this] { WebLinks::openDownloadPage(m_context.product, m_context.prompter); });
    connect(m_ui->websiteButton, &QPushButton::clicked, this,
            [this] { WebLinks::openHomePage(m_context.product, m_context.prompter); });
    connect(m_ui->okButton, &QPushButton::clicked, this, &AboutDialog::accept);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::checkForUpdate()
{
    UpdateChecker checker(m_context.product, m_context.prompter);
    checker.checkFromAbout();
}
