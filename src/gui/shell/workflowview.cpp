/*
 * Fills the generated form and styles it once at construction. Later it shows a WorkflowStatus by
 * picking the short or long status label for the payer and supplier rows, then copying the status
 * texts into labels and value boxes. buttonFor and helpButton hand out the form's buttons so the
 * owner can connect them. The two text getters read back what the end date and file reference
 * boxes hold.
 */
#include "gui/shell/workflowview.h"

#include "core/model/workflowstatus.h"
#include "ui_workflowview.h"

using namespace Qt::StringLiterals;

namespace {

QFont tahoma(int pixelSize)
{
    QFont font;
    // The font families are tried in order, so a system without Tahoma falls back to the next one.
    font.setFamilies({u"Tahoma"_s, u"DejaVu Sans"_s, u"Sans Serif"_s});
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace

WorkflowView::WorkflowView(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::WorkflowView>())
{
    // setupUi must run before applyLook, which reaches into the widgets it creates.
    m_ui->setupUi(this);
    applyLook();
}

WorkflowView::~WorkflowView() = default;

// The report's own values are shown in blue, apart from the labels that name them.
void WorkflowView::applyLook()
{
    m_ui->titleLabel->setFont(tahoma(30));
    m_ui->payerNameLabel->setFont(tahoma(14));
    m_ui->abnLabel->setFont(tahoma(14));

    // The group box and the report's values are blue; the captions keep the usual colour.
    const QColor blue(0, 0, 255);
    // Read from this widget before any palette is changed, so it is the colour the captions are
    // set back to.
    const QColor usual = palette().color(QPalette::WindowText);
    QPalette group = m_ui->reportGroup->palette();
    group.setColor(QPalette::WindowText, blue);
    m_ui->reportGroup->setPalette(group);
    for (QLabel* caption : {m_ui->endDateCaption, m_ui->payeesIncludedCaption,
                            m_ui->fileReferenceCaption, m_ui->payeesToCheckCaption}) {
        QPalette shown = caption->palette();
        shown.setColor(QPalette::WindowText, usual);
        caption->setPalette(shown);
    }
    for (QLineEdit* box : {m_ui->endDateEdit, m_ui->payeesIncludedEdit, m_ui->fileReferenceEdit,
                           m_ui->payeesToCheckEdit}) {
        QPalette shown = box->palette();
        // Text, not WindowText, colours the value shown inside a line edit.
        shown.setColor(QPalette::Text, blue);
        box->setPalette(shown);
    }
    for (QPushButton* step :
         {m_ui->payerButton, m_ui->dateButton, m_ui->payeesButton, m_ui->supplierButton,
          m_ui->fileReferenceButton, m_ui->dataReviewButton, m_ui->generateButton}) {
        // The seven step buttons get left-aligned text with side padding; the outline, declaration
        // and help buttons keep the default look.
        step->setStyleSheet(u"text-align: left; padding-left: 6px; padding-right: 6px;"_s);
    }
}

void WorkflowView::display(const WorkflowStatus& status)
{
    // All four status labels are hidden first, so only the one chosen for each row is visible,
    // whichever was shown before.
    m_ui->payerStatusLabel->hide();
    m_ui->payerStatusLongLabel->hide();
    m_ui->supplierStatusLabel->hide();
    m_ui->supplierStatusLongLabel->hide();

    QLabel* payer = status.payerTextIsLong ? m_ui->payerStatusLongLabel : m_ui->payerStatusLabel;
    QLabel* supplier =
        status.supplierTextIsLong ? m_ui->supplierStatusLongLabel : m_ui->supplierStatusLabel;
    // Plain-text labels without a buddy show an ampersand as itself, never as a shortcut mark.
    payer->setText(status.payerText);
    supplier->setText(status.supplierText);
    // The tooltip repeats the text, so a status cut off by the label's width can still be read in
    // full.
    payer->setToolTip(payer->text());
    supplier->setToolTip(supplier->text());
    payer->show();
    supplier->show();

    m_ui->payerNameLabel->setText(status.payerName);
    m_ui->abnLabel->setText(status.abn);
    m_ui->payeesIncludedEdit->setText(status.payeesIncluded);
    m_ui->endDateEdit->setText(status.endDate);
    m_ui->fileReferenceEdit->setText(status.fileReference);
    m_ui->payeesToCheckEdit->setText(status.payeesToCheck);
    // The note shows only while generating is not allowed.
    m_ui->generateNoteLabel->setVisible(!status.generateEnabled);
}

QPushButton* WorkflowView::buttonFor(DialogKind kind) const
{
    switch (kind) {
    case DialogKind::ReportPayer:
        return m_ui->payerButton;
    case DialogKind::ChooseDate:
        return m_ui->dateButton;
    case DialogKind::PayeeList:
        return m_ui->payeesButton;
    case DialogKind::Supplier:
        return m_ui->supplierButton;
    case DialogKind::FileReference:
        return m_ui->fileReferenceButton;
    case DialogKind::DataReview:
        return m_ui->dataReviewButton;
    case DialogKind::GenerateFiles:
        return m_ui->generateButton;
    case DialogKind::OutlineOfProcess:
        return m_ui->outlineButton;
    case DialogKind::PdfDeclaration:
        return m_ui->pdfDeclarationButton;
    // A kind with no button on this form gives nullptr, which callers must check.
    default:
        return nullptr;
    }
}

QPushButton* WorkflowView::helpButton() const
{
    return m_ui->helpButton;
}

QString WorkflowView::endDateText() const
{
    return m_ui->endDateEdit->text();
}

QString WorkflowView::fileReferenceText() const
{
    return m_ui->fileReferenceEdit->text();
}
