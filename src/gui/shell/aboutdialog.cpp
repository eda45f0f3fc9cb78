/*
 * Fills the About box with the icon, product name and version, and wires the update, download,
 * website and OK buttons. The dialog owns the UpdateChecker, which is made in the initialiser list
 * before the body asks it whether updates are available. When they are not, the two update buttons
 * stay in place and only gain a tooltip.
 */
#include "gui/shell/aboutdialog.h"

#include "gui/shell/dialoglook.h"
#include "gui/shell/productinfo.h"
#include "gui/shell/updatechecker.h"
#include "gui/shell/weblinks.h"
#include "ui_aboutdialog.h"

using namespace Qt::StringLiterals;

AboutDialog::AboutDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::AboutDialog>()),
      m_updates(std::make_unique<UpdateChecker>(context.product, context.prompter))
{
    m_ui->setupUi(this);
    DialogLook::setUp(this, context);
    m_ui->iconLabel->setPixmap(DialogLook::applicationIcon().pixmap(64, 64));
    // The product label keeps its other font settings and gains a bold 14-point face from the
    // first listed family that is available.
    QFont product = m_ui->productLabel->font();
    product.setFamilies({u"Arial"_s, u"Liberation Sans"_s, u"DejaVu Sans"_s});
    product.setPointSize(14);
    product.setBold(true);
    m_ui->productLabel->setFont(product);
    m_ui->versionLabel->setText(UpdateChecker::versionLabel(context.product));

    if (!m_updates->isAvailable()) {
        const QString packaged = u"Updates come with your system's package manager"_s;
        m_ui->checkUpdateButton->setToolTip(packaged);
        m_ui->downloadButton->setToolTip(packaged);
    }
    // With no home page set, the website button's tooltip points to the user guide.
    if (context.product.homePage.isEmpty())
        m_ui->websiteButton->setToolTip(u"Click to read about Parvane in the user guide"_s);

    connect(m_ui->checkUpdateButton, &QPushButton::clicked, this, &AboutDialog::checkForUpdate);
    connect(m_ui->downloadButton, &QPushButton::clicked, this,
            [this] { WebLinks::openDownloadPage(m_context, this); });
    connect(m_ui->websiteButton, &QPushButton::clicked, this,
            [this] { WebLinks::openHomePage(m_context, this); });
    connect(m_ui->okButton, &QPushButton::clicked, this, &AboutDialog::accept);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::checkForUpdate()
{
    // Checking goes through the checker the dialog owns; About is passed as its confirm mode.
    m_updates->start(UpdateChecker::Confirm::About);
}
