#include "pdf/pdfformsaver.h"

#include "pdf/formfieldplan.h"
#include "pdf/formtemplates.h"
#include "pdf/pdfformwriter.h"
#include "pdf/pdftexts.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace PdfFormSaver {

namespace {

struct FormMessages {
    const QString& saved;
    const QString& notSaved;     // the template could not be written beside the output
    const QString& unknownError; // writing the template went wrong half way
    const QString& failed;       // filling or saving the form failed
    QString temporaryPrefix;
};

Result<QString> save(FormTemplate which, const FormFieldValues& values, const QString& outputPath,
                     const FormMessages& messages)
{
    // The template goes next to the output under a name no one else uses, so that a file the
    // user keeps there (a "temp.pdf" of their own) is never overwritten or deleted.
    const QString folder = QFileInfo(outputPath).absolutePath();
    QTemporaryFile temporary(QDir(folder).filePath(messages.temporaryPrefix + u"-XXXXXX.pdf"_s));
    if (!temporary.open())
        return Failure{
            messages.notSaved, QDir::toNativeSeparators(folder) + u": "_s + temporary.errorString(),
            QFileInfo(folder).isWritable() ? FailureKind::FileError : FailureKind::AccessDenied};

    const QByteArray bytes = FormTemplates::bytes(which);
    if (bytes.isEmpty())
        return Failure{messages.unknownError, u"The form template is missing from the program."_s,
                       FailureKind::FileError};
    if (temporary.write(bytes) != bytes.size() || !temporary.flush())
        return Failure{messages.unknownError,
                       temporary.fileName() + u": "_s + temporary.errorString(),
                       FailureKind::FileError};
    temporary.close(); // the file stays until `temporary` goes out of scope

    const Result<FormFieldValues> leftEmpty =
        PdfFormWriter::fill(temporary.fileName(), values, outputPath);
    if (!leftEmpty)
        return Failure{messages.failed, leftEmpty.failure().detail, leftEmpty.failure().kind};
    if (!leftEmpty->isEmpty())
        return messages.saved + PdfTexts::leftEmptyNote(*leftEmpty);
    return messages.saved;
}

} // namespace

Result<QString> saveBlankDeclaration(const PayerOnForm& payer, const QString& outputPath)
{
    if (payer.name.isEmpty())
        return Failure{PdfTexts::SelectPayerFirst};
    return save(FormTemplate::Declaration, FormFieldPlan::blankDeclaration(payer), outputPath,
                {PdfTexts::BlankSaved, PdfTexts::BlankNotSaved, PdfTexts::BlankUnknownError,
                 PdfTexts::BlankFailed, u"temp"_s});
}

Result<QString> savePrefilledDeclaration(const PayerOnForm& payer, const CCards& payee,
                                         const QString& outputPath)
{
    return save(FormTemplate::Declaration, FormFieldPlan::prefilledDeclaration(payer, payee),
                outputPath,
                {PdfTexts::PrefilledSaved, PdfTexts::PrefilledNotSaved,
                 PdfTexts::PrefilledUnknownError, PdfTexts::PrefilledFailed, u"tempdec"_s});
}

Result<QString> saveMediaForm(const MediaFormDetails& details, const QString& outputPath)
{
    return save(FormTemplate::MediaForm, FormFieldPlan::mediaForm(details), outputPath,
                {PdfTexts::MediaSaved, PdfTexts::MediaNotSaved, PdfTexts::MediaUnknownError,
                 PdfTexts::MediaFailed, u"tempmedia"_s});
}

} // namespace PdfFormSaver
