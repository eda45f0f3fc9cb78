#include "pdf/pdfformfields.h"

#include <exception>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFLogger.hh>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace PdfFormFields {

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString nameText(std::string name)
{
    if (!name.empty() && name.front() == '/')
        name.erase(0, 1);
    return fromUtf8(name);
}

// A field's value as text. Text and choice fields hold a string; some programs store a choice
// as a name or a year as a number, and a list box that allows several choices holds an array,
// of which the first choice is taken.
QString valueText(QPDFObjectHandle value, bool inArray = false)
{
    if (value.isString())
        return fromUtf8(value.getUTF8Value());
    if (value.isName())
        return nameText(value.getName());
    if (value.isInteger())
        return QString::number(value.getIntValue());
    if (value.isReal())
        return fromUtf8(value.getRealValue());
    if (!inArray && value.isArray() && value.getArrayNItems() > 0)
        return valueText(value.getArrayItem(0), true);
    return {};
}

// The names of the appearance states that show a check box or radio button ticked.
QStringList onStates(QPDFAcroFormDocumentHelper& form, QPDFFormFieldObjectHelper& field)
{
    QStringList states;
    for (QPDFAnnotationObjectHelper& widget : form.getAnnotationsForField(field)) {
        QPDFObjectHandle normal = widget.getAppearanceDictionary().getKey("/N");
        if (!normal.isDictionary())
            continue;
        for (const std::string& key : normal.getKeys()) {
            const QString state = nameText(key);
            if (state != QLatin1String("Off") && !states.contains(state))
                states.append(state);
        }
    }
    return states;
}

// A save cut short leaves the file without the end-of-file marker of its last part; the PDF
// library then quietly reads the save before it. Blanks after the marker are harmless.
bool endsWithEndOfFileMarker(QByteArrayView bytes)
{
    const qsizetype marker = bytes.lastIndexOf(QByteArrayView("%%EOF"));
    if (marker < 0)
        return false;
    for (qsizetype i = marker + 5; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != ' ' && c != '\r' && c != '\n' && c != '\t' && c != '\f' && c != '\0' &&
            c != '\x1a')
            return false;
    }
    return true;
}

// The first few repairs are enough to say what is wrong; a badly broken file has thousands.
QString warningsText(QPDF& pdf)
{
    constexpr std::size_t Shown = 3;
    const std::vector<QPDFExc> warnings = pdf.getWarnings();
    QString text;
    for (std::size_t i = 0; i < warnings.size() && i < Shown; ++i) {
        if (!text.isEmpty())
            text += QLatin1String("; ");
        text += fromUtf8(warnings[i].what());
    }
    if (warnings.size() > Shown)
        text += u"; and %1 more"_s.arg(warnings.size() - Shown);
    return text;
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

Result<Form> readForm(QByteArrayView bytes)
{
    try {
        QPDF pdf;
        pdf.setLogger(silentLogger());
        pdf.setSuppressWarnings(true);
        pdf.setAttemptRecovery(true);
        pdf.processMemoryFile("form", bytes.data(), std::size_t(bytes.size()));

        Form result;
        Fields& fields = result.fields;
        QPDFAcroFormDocumentHelper form(pdf);
        for (QPDFFormFieldObjectHelper& formField : form.getFormFields()) {
            Field field;
            QString name;
            try {
                name = fromUtf8(formField.getFullyQualifiedName());
                field.value = valueText(formField.getValue());
                field.isButton = formField.isCheckbox() || formField.isRadioButton();
                if (field.isButton)
                    field.onStates = onStates(form, formField);
            } catch (const std::exception& error) {
                field.readable = false;
                field.problem = fromUtf8(error.what());
            }
            // The first of two fields with one name is the one a reader of the form sees. The
            // buttons of one radio group may come one by one: each adds its "on" state.
            const auto [existing, added] = fields.emplace(name, field);
            if (!added && existing->second.isButton && field.isButton) {
                for (const QString& state : field.onStates) {
                    if (!existing->second.onStates.contains(state))
                        existing->second.onStates.append(state);
                }
            }
        }
        // qpdf resolves objects as they are used, so repairs can happen while the fields are
        // read: ask only now.
        if (pdf.anyWarnings())
            result.damage = u"the PDF library had to repair it: "_s + warningsText(pdf);
        else if (!endsWithEndOfFileMarker(bytes))
            result.damage = u"its last save was cut short (no end-of-file marker at the end)"_s;
        return result;
    } catch (const std::exception& error) {
        return Failure{QString(), fromUtf8(error.what())};
    }
}

Result<Fields> read(QByteArrayView bytes)
{
    Result<Form> form = readForm(bytes);
    if (!form)
        return form.failure();
    return std::move(form->fields);
}

} // namespace PdfFormFields
