#include "pdf/declarationreader.h"

#include "core/io/filesystemerror.h"
#include "pdf/pdfformfields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace DeclarationReader {

namespace {

// A declaration is a page or two; even scanned it stays far below this. Anything larger is
// not read into memory at all.
constexpr qint64 LargestDeclaration = 256 * 1024 * 1024;

DeclarationRead failed(QString detail)
{
    DeclarationRead result;
    result.status = DeclarationRead::Status::Failed;
    result.detail = std::move(detail);
    return result;
}

} // namespace

DeclarationRead read(QByteArrayView bytes)
{
    const Result<PdfFormFields::Form> form = PdfFormFields::readForm(bytes);
    if (!form)
        return failed(form.failure().detail);
    // A repaired file may give the values of an older save, or some of them, or none: what it
    // gives cannot be taken for what the payee declared.
    if (!form->damage.isEmpty())
        return failed(u"the file is damaged: "_s + form->damage);
    const PdfFormFields::Fields& fields = form->fields;

    DeclarationRead result;
    for (int i = 0; i < DeclarationFields::Count; ++i) {
        const QString name = QString::fromUtf16(DeclarationFields::Names[std::size_t(i)]);
        result.listing += name + u" = "_s;
        const auto found = fields.find(name);
        // A field the form does not have counts as failed, as does one whose value is broken.
        if (found == fields.end()) {
            ++result.fieldsFailed;
            continue;
        }
        if (!found->second.readable) {
            ++result.fieldsFailed;
            result.detail += name + u": "_s + found->second.problem + u'\n';
            continue;
        }
        result.listing += found->second.value + u'\t';
        result.values[std::size_t(i)] = found->second.value;
        if (found->second.isButton)
            result.buttonOnStates[std::size_t(i)] = found->second.onStates;
        ++result.fieldsRead;
        result.status = DeclarationRead::Status::Read;
    }
    return result;
}

DeclarationRead read(const QString& path)
{
    // A device or a pipe is not a declaration, and would be read for ever.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return failed(QDir::toNativeSeparators(path) + u": "_s + FileSystemError::NotRegularFile);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QDir::toNativeSeparators(path) + u": "_s + file.errorString());
    if (file.size() > LargestDeclaration)
        return failed(QDir::toNativeSeparators(path) + u": too large to be a declaration ("_s +
                      QString::number(file.size()) + u" bytes)"_s);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(QDir::toNativeSeparators(path) + u": "_s + file.errorString());
    DeclarationRead result = read(QByteArrayView(bytes));
    if (!result.detail.isEmpty())
        result.detail.prepend(QDir::toNativeSeparators(path) + u": "_s);
    return result;
}

} // namespace DeclarationReader
