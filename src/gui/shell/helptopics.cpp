/*
 * Holds the table of user-guide pages and answers lookups against it. all() exposes the table in
 * contents order, find() and forDialog() scan it linearly by topic id or by dialog object name,
 * and pageUrl() turns a topic's Markdown file name into a qrc URL under /guide. topicAt() works on
 * widgets rather than the table: it reads the "helpTopic" property up the parent chain and falls
 * back to the contents id, which callers can then pass to find().
 */
#include "gui/shell/helptopics.h"

#include <QVariant>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The contents of the guide, in reading order.
constexpr HelpTopic Topics[] = {
    {u"contents", u"index.md", u"Contents"},
    {u"getting-started", u"getting-started.md", u"Getting started"},
    {u"walkthrough", u"walkthrough.md", u"A report from start to finish"},
    {u"main-window", u"main-window.md", u"The main window"},
    {u"report-payer", u"report-payer.md", u"Step 1: the payer of the report", u"ReportPayerDialog"},
    {u"payer-list", u"payer-list.md", u"The payer list", u"PayerListDialog"},
    {u"payer-entry", u"payer-entry.md", u"Adding or editing a payer", u"PayerEntryDialog"},
    {u"choose-date", u"choose-date.md", u"Step 2: the fortnight end date", u"ChooseDateDialog"},
    {u"payee-list", u"payee-list.md", u"Step 3: the payee list", u"PayeeListDialog"},
    {u"add-payee", u"add-payee.md", u"Four ways to add payees", u"AddPayeeChooser"},
    {u"spreadsheet-import", u"spreadsheet-import.md", u"Payees from a spreadsheet",
     u"SpreadsheetImportDialog"},
    {u"payee-details", u"payee-details.md", u"The payee details", u"PayeeDetailsDialog"},
    {u"import-export", u"import-export.md", u"Importing and exporting payees"},
    {u"supplier", u"supplier.md", u"Step 4: the supplier", u"SupplierDialog"},
    {u"file-reference", u"file-reference.md", u"Step 5: the file reference",
     u"FileReferenceDialog"},
    {u"data-review", u"data-review.md", u"Step 6: the data review", u"DataReviewDialog",
     u"Getting every payee to Checked = Yes"},
    {u"generate-files", u"generate-files.md", u"Step 7: generating the files",
     u"GenerateFilesDialog"},
    {u"verify-lodgement", u"verify-lodgement.md", u"Checking and opening a lodgement file",
     u"verifyLodgementDialog"},
    {u"pdf-declarations", u"pdf-declarations.md", u"PDF TFN declarations for payees",
     u"PdfDeclarationDialog"},
    {u"outline", u"outline.md", u"Outline of the process", u"OutlineDialog"},
    {u"preferences", u"preferences.md", u"Preferences", u"PreferencesDialog"},
    {u"payee-checks", u"payee-checks.md", u"What the payee checks mean"},
    {u"messages", u"messages.md", u"Messages and what to do next"},
    {u"lodging", u"lodging.md", u"Lodging the file with the tax office"},
    {u"command-line", u"command-line.md", u"The command line"},
    {u"files-and-settings", u"files-and-settings.md", u"Files, folders and settings"},
    {u"privacy", u"privacy.md", u"Keeping tax file numbers private"},
    {u"installing", u"installing.md", u"Installing and removing Parvane"},
    {u"updates", u"updates.md", u"Updates"},
    {u"about", u"about.md", u"About Parvane", u"AboutDialog"},
};

} // namespace

namespace HelpTopics {

// The span covers the whole constexpr array, so callers iterate in exactly the order the table
// lists, which is the order the contents window shows.
std::span<const HelpTopic> all()
{
    return Topics;
}

// Linear scan that returns a pointer into the static table, valid for the program's lifetime; with
// duplicate ids the first entry wins, and an unknown or empty id gives null.
const HelpTopic* find(const QString& id)
{
    for (const HelpTopic& topic : Topics)
        if (id == QStringView(topic.id))
            return &topic;
    return nullptr;
}

const HelpTopic* forDialog(const QString& objectName)
{
    // Checked first because most entries leave dialog at its default empty string, so an empty
    // name would otherwise match the first of those, the contents entry.
    if (objectName.isEmpty())
        return nullptr;
    for (const HelpTopic& topic : Topics)
        if (objectName == QStringView(topic.dialog))
            return &topic;
    return nullptr;
}

QUrl pageUrl(const HelpTopic& topic)
{
    // For the "about" topic this gives qrc:/guide/about.md, the same path pageText opens and that
    // the browser's search path resolves images against.
    return QUrl(u"qrc:/guide/"_s + QString::fromUtf16(topic.page));
}

QString topicAt(const QWidget* widget)
{
    // Each step moves to the parent, but after testing a window the loop sets null, so a dialog
    // stops at itself and never picks up the topic of the window that owns it.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        const QVariant topic = widget->property("helpTopic");
        // A property set to an empty string counts as unset, so the search keeps climbing.
        if (topic.isValid() && !topic.toString().isEmpty())
            return topic.toString();
    }
    // Reached when no widget up to the window carries a topic, and also when widget is null.
    return QString::fromUtf16(Contents);
}

} // namespace HelpTopics
