/*
 * Shows the report's payer name and ABN together with a rendered preview of the blank declaration
 * that carries them, and saves that declaration as a PDF. showPayer runs at construction and again
 * after the payer list dialog closes, and it always redraws the preview. The preview keeps the
 * payer's place on the page as fractions, which scrollToPayer turns into pixels both after drawing
 * and once the dialog is shown.
 */
#include "gui/pdf/pdfdeclarationdialog.h"

#include "core/model/report.h"
#include "core/payers/reportpayer.h"
#include "core/validation/fieldchecks.h"
#include "gui/shell/dialoglook.h"
#include "gui/shell/productinfo.h"
#include "gui/shell/prompter.h"
#include "gui/shell/sessionsettings.h"
#include "gui/shell/waitcursor.h"
#include "pdf/formpreview.h"
#include "pdf/payeronform.h"
#include "pdf/pdfformsaver.h"
#include "pdf/pdftexts.h"
#include "ui_pdfdeclarationdialog.h"

#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// A bold 14-pixel font for the payer caption, name and ABN labels; the first family in the list
// that is available is used.
QFont payerFont()
{
    QFont font;
    font.setFamilies({u"Tahoma"_s, u"DejaVu Sans"_s, u"Sans Serif"_s});
    font.setPixelSize(14);
    font.setBold(true);
    return font;
}

} // namespace

PdfDeclarationDialog::PdfDeclarationDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::PdfDeclarationDialog>())
{
    m_ui->setupUi(this);
    DialogLook::setUp(this, context, m_ui->helpButton);
    DialogLook::setHeading(m_ui->headingLabel);
    for (QLabel* label :
         {m_ui->payerCaptionLabel, m_ui->payerNameLabel, m_ui->abnCaptionLabel, m_ui->abnLabel})
        label->setFont(payerFont());
    m_ui->previewArea->setBackgroundRole(QPalette::Dark);

    connect(m_ui->selectPayerButton, &QPushButton::clicked, this,
            &PdfDeclarationDialog::selectPayer);
    connect(m_ui->saveButton, &QPushButton::clicked, this, &PdfDeclarationDialog::saveDeclaration);
    connect(m_ui->instructionsButton, &QPushButton::clicked, this,
            &PdfDeclarationDialog::openInstructions);
    connect(m_ui->closeButton, &QPushButton::clicked, this, &PdfDeclarationDialog::reject);

    showPayer();
}

PdfDeclarationDialog::~PdfDeclarationDialog() = default;

QString PdfDeclarationDialog::instructionsFailedMessage()
{
    return u"An error occurred while trying to access the ATO website"_s;
}

void PdfDeclarationDialog::showPayer()
{
    const Report& report = m_context.report;
    // Plain text: an ampersand in the name shows as itself.
    m_ui->payerNameLabel->setText(PayerNameOrUpdateRequired(report.GetPayerName()));
    m_ui->abnLabel->setText(FormatAbn(report.GetPayerAbn()));
    showPreview();
}

void PdfDeclarationDialog::showPreview()
{
    WaitCursor wait;
    // The page is drawn at 60 dpi times the pixel ratio and tagged with that ratio, so it keeps
    // its 60-dpi size on screen but stays sharp; at ratio 2 it is drawn at 120 dpi.
    const qreal ratio = devicePixelRatioF();
    const Result<FormPreview::Page> page = FormPreview::blankDeclaration(
        PayerOnForm::fromReport(m_context.report), PreviewDotsPerInch * ratio);
    QLabel* label = m_ui->previewLabel;
    // When rendering fails, a message replaces the picture and the payer area is cleared, so
    // scrollToPayer does nothing.
    if (!page) {
        label->setPixmap(QPixmap());
        label->setText(u"The preview of the declaration cannot be shown."_s);
        m_payerArea = QRectF();
        return;
    }
    QPixmap picture = QPixmap::fromImage(page->image);
    picture.setDevicePixelRatio(ratio);
    label->setText(QString());
    label->setPixmap(picture);

    m_payerArea = page->payerArea;
    scrollToPayer();
}

// Brings the payer's part of the form into view; the page is taller than the view.
void PdfDeclarationDialog::scrollToPayer()
{
    const QPixmap picture = m_ui->previewLabel->pixmap();
    // Needs both a payer area and a picture; without either there is nothing to aim at.
    if (m_payerArea.isEmpty() || picture.isNull())
        return;
    const QSizeF shown = picture.deviceIndependentSize();
    QScrollArea* scroller = m_ui->previewArea;
    // The fractional centre times the picture's size gives the point to show; a centre at (0.5,
    // 0.2) on a 500 by 700 page aims at (250, 140). A vertical margin of a third of the viewport
    // keeps space around it.
    scroller->ensureVisible(int(m_payerArea.center().x() * shown.width()),
                            int(m_payerArea.center().y() * shown.height()), 0,
                            scroller->viewport()->height() / 3);
}

void PdfDeclarationDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The view has its final size only now.
    scrollToPayer();
}

void PdfDeclarationDialog::selectPayer()
{
    (void)m_context.open(DialogKind::PayerList, this);
    showPayer();
}

void PdfDeclarationDialog::saveDeclaration()
{
    const PayerOnForm payer = PayerOnForm::fromReport(m_context.report);
    Prompter& prompter = m_context.prompter;
    // An empty name means the form would carry no payer, so no file is asked for.
    if (payer.name.isEmpty()) {
        prompter.message(PdfTexts::SelectPayerFirst, Prompter::Icon::Exclamation);
        return;
    }
    const Prompter::FileRequest request{
        .title = u"Save As"_s,
        .filter = PdfTexts::SaveFilter,
        .defaultSuffix = PdfTexts::PdfSuffix,
        .proposedName = PdfTexts::BlankDefaultName,
        .startFolder = m_context.session.payeePdfFolder(),
    };
    const QString path = prompter.saveFileName(request);
    if (path.isEmpty())
        return;
    WaitCursor wait;
    const Result<QString> saved = PdfFormSaver::saveBlankDeclaration(payer, path);
    // The wait cursor covers only the writing and is released before the result message.
    wait.release();
    if (saved)
        prompter.message(*saved, Prompter::Icon::Information);
    else
        prompter.message(saved.message(), Prompter::iconFor(saved.failure()));
}

void PdfDeclarationDialog::openInstructions()
{
    // When openUrl returns false, a fixed message says the page could not be reached.
    if (!m_context.prompter.openUrl(m_context.product.atoInstructionsPage))
        m_context.prompter.message(instructionsFailedMessage(), Prompter::Icon::Exclamation);
}
