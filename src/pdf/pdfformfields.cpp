#include "pdfformfields.h"

#include <exception>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFLogger.hh>
#include <string>

namespace PdfFormFields {

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A field's value as text. Text and choice fields hold a string; some programs store a choice
// as a name, and a list box that allows several choices holds an array, of which the first
// choice is taken.
QString valueText(QPDFObjectHandle value, bool inArray = false)
{
    if (value.isString())
        return fromUtf8(value.getUTF8Value());
    if (value.isName()) {
        std::string name = value.getName();
        if (!name.empty() && name.front() == '/')
            name.erase(0, 1);
        return fromUtf8(name);
    }
    if (!inArray && value.isArray() && value.getArrayNItems() > 0)
        return valueText(value.getArrayItem(0), true);
    return {};
}

std::shared_ptr<QPDFLogger> silentLogger()
{
    // qpdf reports what it repairs on stderr; the result says all the caller needs.
    std::shared_ptr<QPDFLogger> logger = QPDFLogger::create();
    logger->setInfo(logger->discard());
    logger->setWarn(logger->discard());
    logger->setError(logger->discard());
    return logger;
}

} // namespace

Result<Fields> read(QByteArrayView bytes)
{
    try {
        QPDF pdf;
        pdf.setLogger(silentLogger());
        pdf.setSuppressWarnings(true);
        pdf.setAttemptRecovery(true);
        pdf.processMemoryFile("form", bytes.data(), std::size_t(bytes.size()));

        Fields fields;
        QPDFAcroFormDocumentHelper form(pdf);
        for (QPDFFormFieldObjectHelper& formField : form.getFormFields()) {
            Field field;
            QString name;
            try {
                name = fromUtf8(formField.getFullyQualifiedName());
                field.value = valueText(formField.getValue());
            } catch (const std::exception& error) {
                field.readable = false;
                field.problem = fromUtf8(error.what());
            }
            // The first of two fields with one name is the one a reader of the form sees.
            fields.emplace(name, std::move(field));
        }
        return fields;
    } catch (const std::exception& error) {
        return Failure{QString(), fromUtf8(error.what())};
    }
}

} // namespace PdfFormFields
