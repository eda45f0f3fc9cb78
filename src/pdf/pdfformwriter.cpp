#include "pdf/pdfformwriter.h"

#include "core/io/atomicfile.h"
#include "pdf/popplerlog.h"

#include <QSaveFile>
#include <map>
#include <memory>
#include <poppler-form.h>
#include <poppler-qt6.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace PdfFormWriter {

namespace {

Failure failure(const QString& what)
{
    const QString said = PopplerLog::recent();
    return Failure{QString(), said.isEmpty() ? what : what + u"\n"_s + said};
}

// A drop-down list only takes one of its options: find the one whose export value or shown
// text is the value.
int optionIndex(const Poppler::FormFieldChoice& choice, const QString& value)
{
    const auto options = choice.choicesWithExportValues();
    for (int i = 0; i < options.size(); ++i) {
        if (options[i].second == value)
            return i;
    }
    for (int i = 0; i < options.size(); ++i) {
        if (options[i].first == value)
            return i;
    }
    return -1;
}

// False when the field is a drop-down that neither offers the value nor takes typed text.
bool setValue(Poppler::FormField& field, const QString& value)
{
    switch (field.type()) {
    case Poppler::FormField::FormText:
        static_cast<Poppler::FormFieldText&>(field).setText(value);
        return true;
    case Poppler::FormField::FormChoice: {
        auto& choice = static_cast<Poppler::FormFieldChoice&>(field);
        if (choice.isEditable()) {
            choice.setEditChoice(value);
            return true;
        }
        const int index = optionIndex(choice, value);
        if (index >= 0)
            choice.setCurrentChoices({index});
        // An empty value leaves the list unchosen, which is what it asks for.
        return index >= 0 || value.isEmpty();
    }
    default:
        // Buttons and signatures take no text.
        return true;
    }
}

} // namespace

Status fill(const QString& templatePath, const FormFieldValues& values, const QString& outputPath,
            FormFieldValues* leftEmpty)
{
    PopplerLog::install();
    PopplerLog::clear();

    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(templatePath);
    if (!document)
        return failure(u"The template "_s + templatePath + u" could not be opened as a PDF."_s);
    // Every other call on a document that wants a password can crash poppler.
    if (document->isLocked())
        return failure(u"The template "_s + templatePath + u" is protected by a password."_s);

    // The fields, by fully qualified name; a field with several widgets appears once per
    // widget, and all of them are set. The pages own the fields' data, so both stay alive
    // until the document is saved.
    std::vector<std::unique_ptr<Poppler::Page>> pages;
    std::vector<std::unique_ptr<Poppler::FormField>> fields;
    std::multimap<QString, Poppler::FormField*> byName;
    for (int i = 0; i < document->numPages(); ++i) {
        std::unique_ptr<Poppler::Page> page = document->page(i);
        if (!page)
            continue;
        for (std::unique_ptr<Poppler::FormField>& field : page->formFields()) {
            byName.emplace(field->fullyQualifiedName(), field.get());
            fields.push_back(std::move(field));
        }
        pages.push_back(std::move(page));
    }
    if (fields.empty())
        return failure(u"The template "_s + templatePath + u" has no form fields."_s);

    FormFieldValues notTaken;
    for (const FormFieldValue& value : values) {
        const auto [first, last] = byName.equal_range(value.name);
        bool taken = true;
        for (auto it = first; it != last; ++it)
            taken = setValue(*it->second, value.value) && taken;
        if (!taken)
            notTaken.append(value);
    }

    QSaveFile output(outputPath);
    if (!AtomicFile::openOwnerOnly(output))
        return failure(outputPath + u": "_s + output.errorString());
    std::unique_ptr<Poppler::PDFConverter> converter = document->pdfConverter();
    // Given a device, poppler writes to it and leaves it open; given a file name it would
    // truncate the file before knowing whether the save can succeed.
    converter->setOutputDevice(&output);
    converter->setPDFOptions(Poppler::PDFConverter::WithChanges);
    if (!converter->convert() || output.error() != QFileDevice::NoError) {
        const QString reason = output.error() != QFileDevice::NoError
                                   ? output.errorString()
                                   : u"poppler could not save the document (error %1)"_s.arg(
                                         int(converter->lastError()));
        output.cancelWriting();
        return failure(outputPath + u": "_s + reason);
    }
    if (!output.commit())
        return failure(outputPath + u": "_s + output.errorString());
    if (leftEmpty != nullptr)
        *leftEmpty = std::move(notTaken);
    return Status::success();
}

} // namespace PdfFormWriter
