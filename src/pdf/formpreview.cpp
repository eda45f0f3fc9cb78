/*
 * Draws page one of the blank declaration for a payer. It writes the built-in template into a
 * scratch folder, fills it through PdfFormWriter::fill just as a save does, then loads the filled
 * copy with poppler and renders it. The scratch folder and both files are removed when
 * blankDeclaration returns, so rendering and reading the payer box must happen before then.
 * Failures after the fill carry poppler's own logged words.
 */
#include "pdf/formpreview.h"

#include "pdf/declarationfields.h"
#include "pdf/formfieldplan.h"
#include "pdf/formtemplates.h"
#include "pdf/pdfformwriter.h"
#include "pdf/popplerlog.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <poppler-form.h>
#include <poppler-qt6.h>

using namespace Qt::StringLiterals;

namespace FormPreview {

namespace {

// Appends whatever poppler logged since the last PopplerLog::clear. The message part is left
// empty, so only the detail is set.
Failure failure(const QString& what)
{
    const QString said = PopplerLog::recent();
    return Failure{QString(), said.isEmpty() ? what : what + u"\n"_s + said};
}

// Starts from an empty rectangle and unites it with every Payer or PayerLong widget, so the result
// covers whichever of them the page has. If the page has neither, it stays empty.
QRectF payerArea(Poppler::Page& page)
{
    QRectF area;
    for (const std::unique_ptr<Poppler::FormField>& field : page.formFields()) {
        const QString name = field->fullyQualifiedName();
        if (name == DeclarationFields::PayerName || name == DeclarationFields::PayerLongName)
            area = area.united(field->rect());
    }
    return area;
}

} // namespace

Result<Page> blankDeclaration(const PayerOnForm& payer, double dotsPerInch)
{
    // The preview goes through the very fill the save uses, into a scratch folder of its own,
    // so what is shown is what the payer will get.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return Failure{QString(), u"No scratch folder for the preview: "_s + scratch.errorString()};
    const QString templatePath = scratch.filePath(u"template.pdf"_s);
    const QString filledPath = scratch.filePath(u"preview.pdf"_s);
    QFile templateFile(templatePath);
    const QByteArray bytes = FormTemplates::bytes(FormTemplate::Declaration);
    if (bytes.isEmpty())
        return Failure{QString(), u"The form template is missing from the program."_s};
    if (!templateFile.open(QIODevice::WriteOnly) || templateFile.write(bytes) != bytes.size())
        return Failure{QString(), templatePath + u": "_s + templateFile.errorString()};
    templateFile.close();

    const Status filled =
        PdfFormWriter::fill(templatePath, FormFieldPlan::blankDeclaration(payer), filledPath);
    if (!filled)
        return filled.failure();

    // Clearing after fill and before load keeps any logged text limited to this load and render.
    PopplerLog::install();
    PopplerLog::clear();
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(filledPath);
    // A locked document gets no further calls, matching the guard in PdfFormWriter.
    if (!document || document->isLocked())
        return failure(u"The filled form could not be opened for the preview."_s);
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    std::unique_ptr<Poppler::Page> page = document->page(0);
    if (!page)
        return failure(u"The filled form has no first page."_s);
    Page preview;
    // Using the same resolution on both axes keeps the page's proportions.
    preview.image = page->renderToImage(dotsPerInch, dotsPerInch);
    if (preview.image.isNull())
        return failure(u"poppler could not draw the first page."_s);
    preview.payerArea = payerArea(*page);
    return preview;
}

} // namespace FormPreview
