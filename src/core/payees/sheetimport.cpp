/*
 * Imports payees from a spreadsheet: the bytes of a CSV or TSV file or of a workbook become a
 * Source of SheetTables, and layout finds a sheet's heading row and the payee rows below it.
 * Headings become a Matching either through the dialog's choices or through matchWithMap's --map
 * text, and both are checked with SheetColumns::problems. importSheet then reads every payee row
 * with RowReader into a draft payee, collecting values it cannot read instead of stopping, and
 * only afterwards numbers each payee with PayeeIdAllocator and stores it in the Report. The calls
 * run in this order: readFile or readBytes, Source::findSheet, then a matching, then importSheet,
 * which works out the layout again from the sheet itself.
 */
#include "core/payees/sheetimport.h"

#include "core/io/atomicfile.h"
#include "core/io/csvreader.h"
#include "core/io/workbookreader.h"
#include "core/model/report.h"
#include "core/payees/payeecodes.h"
#include "core/payees/payeeidallocator.h"
#include "core/payees/sheetvalues.h"
#include "core/validation/fieldchecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;
using SheetColumns::Kind;

namespace SheetImport {

namespace {

// Turns a 0-based column into spreadsheet letters in bijective base 26: column 0 gives "A", 25
// gives "Z", 26 gives n = 27, which gives "A" then n = 1, which gives "A" again, for "AA". A
// negative column gives an empty text.
QString columnLetters(int column)
{
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

// A row with no cells at all also counts as empty.
bool rowIsEmpty(const std::vector<SheetCell>& row)
{
    return std::all_of(row.begin(), row.end(),
                       [](const SheetCell& cell) { return cell.isEmpty(); });
}

// Drops trailing blank cells only, so the heading count ends at the last filled heading while
// blank cells within the row keep their place, and indexes still match columns.
QStringList rowTexts(const std::vector<SheetCell>& row)
{
    QStringList texts;
    for (const SheetCell& cell : row)
        texts.append(CleanText(cell.text));
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts;
}

// Columns past the end of a short row read as one shared empty cell, whose reference stays valid
// for the caller.
const SheetCell& cellAt(const std::vector<SheetCell>& row, std::size_t column)
{
    static const SheetCell none;
    return column < row.size() ? row[column] : none;
}

// Builds one payee from its row, noting each value that cannot be read.
class RowReader {
public:
    using F = CCards::Field;

    // Keeps references to the headings and the unreadable list, so both must outlive the reader;
    // importSheet takes them from the layout and the outcome, which it holds for the whole import.
    RowReader(const QStringList& headings, std::vector<Unreadable>& unreadable)
        : m_headings(headings), m_unreadable(unreadable)
    {
    }

    // Dates start as "00"/"0000", so a row with no date column, or with a date that cannot be
    // read, keeps zeroed dates rather than empty fields. Empty cells are passed over, and columns
    // beyond the matching are never read. The record is made with ID 0, and importSheet sets the
    // real ID later.
    CCards read(const std::vector<SheetCell>& row, int rowNumber,
                const SheetColumns::Matching& matching, QString& idText)
    {
        m_rowNumber = rowNumber;
        CCards::Draft payee;
        for (const F field : {F::DobDay, F::DobMonth, F::SignedDay, F::SignedMonth})
            payee.set(field, u"00"_s);
        payee.set(F::DobYear, u"0000"_s);
        payee.set(F::SignedYear, u"0000"_s);
        idText.clear();
        for (std::size_t column = 0; column < matching.size(); ++column) {
            const SheetCell& cell = cellAt(row, column);
            if (cell.isEmpty())
                continue;
            // The row and column are remembered so that unreadable can name where the value came
            // from.
            m_column = column;
            apply(matching[column], cell, payee, idText);
        }
        // NameChanged follows from whether any previous surname was imported: "1" when one was,
        // otherwise "0".
        payee.set(F::NameChanged, payee.get(F::PrevSurname).isEmpty() ? u"0"_s : u"1"_s);
        payee.set(F::Checked, u"No"_s);
        return payee.record(0);
    }

private:
    void unreadable(const SheetCell& cell, const QString& expected)
    {
        // Falls back to the column letters when the column has no heading.
        const QString heading = qsizetype(m_column) < m_headings.size()
                                    ? m_headings[qsizetype(m_column)]
                                    : columnLetters(int(m_column));
        m_unreadable.push_back({m_rowNumber, heading, CleanText(cell.text), expected});
    }

    template <typename T>
    void setOr(CCards::Draft& payee, CCards::Field field, const std::optional<T>& value,
               const SheetCell& cell, const char16_t* expected)
    {
        // When the value cannot be read, the field keeps what it had, for dates the "00" or "0000"
        // set in read.
        if (value)
            payee.set(field, *value);
        else
            unreadable(cell, QString::fromUtf16(expected));
    }

    void setDate(CCards::Draft& payee, CCards::Field day, CCards::Field month, CCards::Field year,
                 const SheetCell& cell)
    {
        // The day, month and year are set all together or not at all, so a bad date never leaves
        // half of the old value in place.
        const auto date = SheetValues::readDate(cell);
        if (!date) {
            unreadable(cell, u"a date (written D/M/YYYY, YYYY-MM-DD or DDMMYYYY)"_s);
            return;
        }
        payee.set(day, date->day);
        payee.set(month, date->month);
        payee.set(year, date->year);
    }

    void apply(Kind kind, const SheetCell& cell, CCards::Draft& payee, QString& idText)
    {
        // Read once for the plain-text kinds; the checked kinds read the cell again through their
        // own SheetValues reader.
        const QString text = SheetValues::readText(cell);
        switch (kind) {
        case Kind::Ignore:
            return;
        case Kind::PayeeId:
            // A result equal to UnreadableId counts as unreadable only when the text is not that
            // number written out. Only an ID above 0 is kept; otherwise idText stays empty, and
            // importSheet numbers the payee.
            if (const int id = PayeeIdAllocator::requestedId(text);
                id == PayeeIdAllocator::UnreadableId &&
                text != QString::number(PayeeIdAllocator::UnreadableId))
                unreadable(cell, u"a payee ID (a whole number of up to nine digits)"_s);
            else if (id > 0) // 0 is no ID: Check All passes over a payee with it
                idText = text;
            return;
        case Kind::PayrollNumber:
            return payee.set(F::PayrollNumber, text);
        case Kind::Tfn:
            // TFN and postcode are stored as their readers return them, with no unreadable entry
            // for them here.
            return payee.set(F::Tfn, SheetValues::readTfn(cell));
        case Kind::Title:
            return payee.set(F::Title, text);
        case Kind::Surname:
            return payee.set(F::Surname, text);
        case Kind::FirstName:
            return payee.set(F::FirstName, text);
        case Kind::SecondName:
            return payee.set(F::SecondName, text);
        case Kind::GivenNames: {
            const auto split = SheetColumns::splitGivenNames(text);
            payee.set(F::FirstName, split.firstName);
            payee.set(F::SecondName, split.secondName);
            return;
        }
        case Kind::FullName: {
            const auto split = SheetColumns::splitName(text);
            payee.set(F::Surname, split.surname);
            payee.set(F::FirstName, split.firstName);
            payee.set(F::SecondName, split.secondName);
            return;
        }
        case Kind::PrevSurname:
            return payee.set(F::PrevSurname, text);
        case Kind::PrevFirstName:
            return payee.set(F::PrevFirstName, text);
        case Kind::PrevSecondName:
            return payee.set(F::PrevSecondName, text);
        case Kind::DateOfBirth:
            return setDate(payee, F::DobDay, F::DobMonth, F::DobYear, cell);
        case Kind::DobDay:
            return setOr(payee, F::DobDay, SheetValues::readDayOrMonth(cell, 31), cell,
                         u"a day (1 to 31)");
        case Kind::DobMonth:
            return setOr(payee, F::DobMonth, SheetValues::readDayOrMonth(cell, 12), cell,
                         u"a month (1 to 12)");
        case Kind::DobYear:
            return setOr(payee, F::DobYear, SheetValues::readYear(cell), cell,
                         u"a four-digit year");
        case Kind::Address1:
            return payee.set(F::Address1, text);
        case Kind::Address2:
            return payee.set(F::Address2, text);
        case Kind::Suburb:
            return payee.set(F::Suburb, text);
        case Kind::State:
            return setOr(payee, F::State, SheetValues::readState(cell), cell,
                         u"a state or territory (ACT, NSW, NT, QLD, SA, TAS, VIC, WA or OTH)");
        case Kind::Postcode:
            return payee.set(F::Postcode, SheetValues::readPostcode(cell));
        case Kind::Country:
            // Country is stored upper-cased.
            return payee.set(F::Country, PayeeCodes::upperCase(text));
        case Kind::Email:
            return payee.set(F::Email, text);
        case Kind::Residency:
            return setOr(payee, F::Residency, SheetValues::readResidency(cell), cell,
                         u"a residency answer (Australian resident, foreign resident or "
                         u"working holiday maker)");
        case Kind::BasisOfPayment:
            return setOr(payee, F::BasisOfPayment, SheetValues::readBasis(cell), cell,
                         u"a basis of payment (full-time, part-time, casual, labour hire or "
                         u"superannuation)");
        case Kind::TaxFreeThreshold:
            return setOr(payee, F::TaxFreeThreshold, SheetValues::readYesNo(cell), cell,
                         u"Yes or No");
        case Kind::HelpDebt:
            return setOr(payee, F::HelpDebt, SheetValues::readYesNo(cell), cell, u"Yes or No");
        case Kind::SignaturePresent:
            return setOr(payee, F::SignaturePresent, SheetValues::readYesNo(cell), cell,
                         u"Yes or No");
        case Kind::DateSigned:
            return setDate(payee, F::SignedDay, F::SignedMonth, F::SignedYear, cell);
        case Kind::SignedDay:
            return setOr(payee, F::SignedDay, SheetValues::readDayOrMonth(cell, 31), cell,
                         u"a day (1 to 31)");
        case Kind::SignedMonth:
            return setOr(payee, F::SignedMonth, SheetValues::readDayOrMonth(cell, 12), cell,
                         u"a month (1 to 12)");
        case Kind::SignedYear:
            return setOr(payee, F::SignedYear, SheetValues::readYear(cell), cell,
                         u"a four-digit year");
        }
    }

    const QStringList& m_headings;
    std::vector<Unreadable>& m_unreadable;
    int m_rowNumber = 0;
    std::size_t m_column = 0;
};

} // namespace

// Goes by the suffix after the last dot, in any case, so "Payees.CSV" is Csv. Any other suffix, or
// none, gives TabTemplate.
FileKind kindFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"csv" || suffix == u"tsv")
        return FileKind::Csv;
    if (suffix == u"xlsx" || suffix == u"xlsm" || suffix == u"ods")
        return FileKind::Workbook;
    return FileKind::TabTemplate;
}

QStringList Source::sheetNames() const
{
    QStringList names;
    for (const SheetTable& table : sheets)
        names.append(table.name);
    return names;
}

// An empty name selects the first sheet. An unknown name, or a source with no sheets, gives
// nullptr.
const SheetTable* Source::sheet(const QString& name) const
{
    if (sheets.empty())
        return nullptr;
    if (name.isEmpty())
        return &sheets.front();
    for (const SheetTable& table : sheets) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

Result<const SheetTable*> Source::findSheet(const QString& name) const
{
    if (const SheetTable* found = sheet(name))
        return found;
    // The failure lists the sheets that do exist, so the user can pick one of them.
    return Failure{NoSuchSheetMessage.arg(name, sheetNames().join(u", "_s)),
                   u"no sheet \"%1\""_s.arg(name)};
}

// A workbook keeps its own sheets and no description. Any other kind is parsed as delimited text
// into a single sheet named after name, with a description such as "…, semicolon-separated".
Result<Source> readBytes(const QByteArray& bytes, FileKind kind, const QString& name)
{
    Source source;
    source.kind = kind;
    if (kind == FileKind::Workbook) {
        Result<WorkbookReader::Workbook> workbook = WorkbookReader::read(bytes);
        if (!workbook)
            return workbook.failure();
        source.sheets = std::move(workbook->sheets);
        return source;
    }
    Result<CsvReader::Table> table = CsvReader::read(bytes);
    if (!table)
        return table.failure();
    // Any separator other than a semicolon or a TAB is described as comma.
    const QString separator = table->separator == u';'    ? u"semicolon"_s
                              : table->separator == u'\t' ? u"TAB"_s
                                                          : u"comma"_s;
    source.description =
        u"%1, %2-separated"_s.arg(ImportText::encodingName(table->encoding), separator);
    table->sheet.name = name;
    source.sheets.push_back(std::move(table->sheet));
    return source;
}

namespace {
Failure tooLarge(const QString& path, qint64 size)
{
    // Rounds the size to the nearest MiB: 1,572,864 bytes (1.5 MiB) gives (1,572,864 + 524,288) /
    // 1,048,576 = 2.
    return {TooLargeMessage.arg((size + 512 * 1024) / (1024 * 1024)),
            u"%1: %2 bytes"_s.arg(QDir::toNativeSeparators(path)).arg(size)};
}
} // namespace

Result<Source> readFile(const QString& path)
{
    const QFileInfo info(path);
    // The size is checked before reading, so an oversized file is refused without being loaded. A
    // file that does not exist goes on to AtomicFile::read, which reports it.
    if (info.exists() && info.size() > SheetLimits::MaxFileBytes)
        return tooLarge(path, info.size());
    Result<QByteArray> bytes = AtomicFile::read(path, CannotOpenMessage);
    if (!bytes)
        return bytes.failure();
    // Checked again on what was read, should the file have grown in between.
    if (bytes->size() > SheetLimits::MaxFileBytes)
        return tooLarge(path, bytes->size());
    // TabTemplate is read as delimited text, like a CSV file.
    FileKind kind = kindFor(path);
    if (kind == FileKind::TabTemplate)
        kind = FileKind::Csv;
    // The sheet takes the file's complete base name, e.g. "staff.list.csv" gives "staff.list".
    return readBytes(*bytes, kind, info.completeBaseName());
}

// The heading row is the first non-empty row that has a recognised heading or more than one filled
// cell. E.g. row 1 "Payee list", row 2 empty and row 3 "Surname, TFN" make row 3 the headings.
// Every non-empty row below becomes a payee row; row numbers in messages count from 1.
Result<Layout> layout(const SheetTable& sheet)
{
    Layout found;
    int firstFilled = -1;
    int headingRow = -1;
    for (std::size_t i = 0; i < sheet.rows.size(); ++i) {
        if (rowIsEmpty(sheet.rows[i]))
            continue;
        if (firstFilled < 0)
            firstFilled = int(i);
        const QStringList texts = rowTexts(sheet.rows[i]);
        const bool named = std::any_of(texts.begin(), texts.end(), [](const QString& text) {
            return SheetColumns::matchHeading(text).has_value();
        });
        const auto filled = std::count_if(texts.begin(), texts.end(),
                                          [](const QString& text) { return !text.isEmpty(); });
        // A title or a note of one cell above the headings is passed over, but only a few
        // rows of it; the first row of several values is the headings whatever they say, so
        // that a payee's value that happens to be a heading's word never takes their place.
        if (named || filled > 1) {
            headingRow = int(i);
            break;
        }
        // Rows firstFilled to firstFilled + 10 are examined, empty ones included. After that the
        // search stops, and the first filled row is taken as the headings.
        if (int(i) - firstFilled >= 10)
            break;
    }
    if (firstFilled < 0)
        return Failure{EmptySheetMessage.arg(sheet.name), u"no row has a value"_s};
    if (headingRow < 0)
        headingRow = firstFilled;
    found.headingRow = headingRow;
    found.headings = rowTexts(sheet.rows[std::size_t(headingRow)]);
    for (std::size_t i = std::size_t(headingRow) + 1; i < sheet.rows.size(); ++i) {
        const auto& row = sheet.rows[i];
        if (rowIsEmpty(row))
            continue;
        // Cells past the last heading must be blank: with headings in A to C, a value in D refuses
        // the sheet and names column "D".
        for (std::size_t column = std::size_t(found.headings.size()); column < row.size();
             ++column) {
            if (!row[column].isEmpty())
                return Failure{RaggedRowMessage.arg(i + 1).arg(columnLetters(int(column))),
                               u"row %1 has %2 cells, the headings %3"_s.arg(i + 1)
                                   .arg(row.size())
                                   .arg(found.headings.size())};
        }
        found.payeeRows.push_back(int(i));
    }
    // Headings with no payee row below them refuse the import rather than import nothing.
    if (found.payeeRows.empty())
        return Failure{
            HeadingOnlyMessage.arg(sheet.name),
            u"row %1 holds the headings, no row below has a value"_s.arg(headingRow + 1)};
    return found;
}

// Lists the found headings in quotes and every field key, with "ignore" last, for the command
// line's refusals.
QString headingsAndFieldsText(const QStringList& headings)
{
    QStringList quoted;
    for (const QString& heading : headings)
        quoted.append(u'"' + heading + u'"');
    QStringList keys;
    for (const Kind kind : SheetColumns::fieldKinds())
        keys.append(SheetColumns::key(kind));
    keys.append(SheetColumns::key(Kind::Ignore));
    return u"Headings found: %1.\nPayee fields: %2."_s.arg(quoted.join(u", "_s),
                                                           keys.join(u", "_s));
}

// Starts from the automatic matching, then applies each "Heading=field" pair; e.g. "Emp
// Code=payroll-number". Pairs are separated by commas, so a heading that has a comma cannot be
// named. Only the first problem is reported.
Result<SheetColumns::Matching> matchWithMap(const QStringList& headings, const QString& map)
{
    const auto matched = SheetColumns::matchHeadings(headings);
    std::vector<std::optional<Kind>> kinds(matched.begin(), matched.end());
    const auto refuse = [&](const QString& message, const QString& detail) {
        return Failure{message + u"\n"_s + headingsAndFieldsText(headings), detail};
    };
    for (const QString& pair : map.split(u',', Qt::SkipEmptyParts)) {
        // The last '=' separates the pair, so "A=B=surname" maps the heading "A=B".
        const qsizetype equals = pair.lastIndexOf(u'=');
        if (equals < 0)
            return refuse(u"The mapping \"%1\" is not written Heading=field."_s.arg(pair.trimmed()),
                          u"no '=' in \"%1\""_s.arg(pair));
        const QString heading = CleanText(pair.left(equals));
        const QString fieldName = CleanText(pair.mid(equals + 1));
        // Field names are keys or labels only, or the Ignore words, not heading synonyms.
        const auto kind = SheetColumns::fromName(fieldName);
        if (!kind)
            return refuse(u"There is no payee field \"%1\"."_s.arg(fieldName),
                          u"unknown field \"%1\""_s.arg(fieldName));
        bool found = false;
        // Every heading that normalises to the same text is set, so duplicate headings all take
        // the field.
        for (qsizetype i = 0; i < headings.size(); ++i) {
            if (SheetColumns::normalised(headings[i]) == SheetColumns::normalised(heading)) {
                kinds[std::size_t(i)] = *kind;
                found = true;
            }
        }
        if (!found)
            return refuse(u"The file has no heading \"%1\"."_s.arg(heading),
                          u"unknown heading \"%1\""_s.arg(heading));
    }
    SheetColumns::Matching matching;
    // Any heading still unmatched after the map refuses the whole matching, naming its column
    // letters.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (!kinds[i])
            return refuse(SheetColumns::UnmatchedMessage.arg(headings[qsizetype(i)]) +
                              u" Match it with --map \"Heading=field\", or leave it out with "
                              u"\"Heading=ignore\"."_s,
                          u"column %1 unmatched"_s.arg(columnLetters(int(i))));
        matching.push_back(*kinds[i]);
    }
    if (const QStringList problems = SheetColumns::problems(headings, matching);
        !problems.isEmpty())
        return refuse(problems.first(), u"the matching was refused"_s);
    return matching;
}

QString previewText(Kind kind, const SheetCell& cell)
{
    // A date held as a number is shown as D/M/YYYY; one that cannot be read as a date falls
    // through to its raw text.
    if ((kind == Kind::DateOfBirth || kind == Kind::DateSigned) &&
        cell.kind == SheetCell::Kind::Number) {
        if (const auto date = SheetValues::readDate(cell))
            return date->day + u'/' + date->month + u'/' + date->year;
    }
    QString text = cell.text;
    // Line breaks become spaces so that each preview stays on one line.
    return text.replace(u'\n', u' ').remove(u'\r');
}

QString Unreadable::message() const
{
    return UnreadableMessage.arg(row).arg(heading, value, expected);
}

QString importedMessage(int count)
{
    return u"Imported data for %1 payees. \n\nYou should now click Check All to perform required "
           u"edit checks."_s.arg(count);
}

// With no unreadable values the result is empty. Only the first shown values are listed: 12 values
// and shown 10 give a header, 10 lines and "… and 2 more.".
QString unreadableSummary(const std::vector<Unreadable>& unreadable, int shown)
{
    if (unreadable.empty())
        return {};
    QStringList lines;
    lines.append(unreadable.size() == 1 ? u"One value could not be read:"_s
                                        : u"%1 values could not be read:"_s.arg(unreadable.size()));
    for (std::size_t i = 0; i < unreadable.size() && int(i) < shown; ++i)
        lines.append(unreadable[i].message());
    if (int(unreadable.size()) > shown)
        lines.append(u"… and %1 more."_s.arg(int(unreadable.size()) - shown));
    return lines.join(u'\n');
}

Result<Outcome> importSheet(const SheetTable& sheet, const SheetColumns::Matching& given,
                            Report& report, const ProgressCallback& progress)
{
    // The layout is worked out again from the sheet, so the matching must have been made from the
    // same sheet's headings.
    Result<Layout> found = layout(sheet);
    if (!found)
        return found.failure();
    SheetColumns::Matching matching = given;
    // A matching that is shorter is padded with Ignore, and one that is longer is cut to the
    // headings' count.
    matching.resize(std::size_t(found->headings.size()), Kind::Ignore);
    if (const QStringList problems = SheetColumns::problems(found->headings, matching);
        !problems.isEmpty())
        return Failure{problems.first(), u"the matching was refused"_s};

    // Every row is read before anything is stored, so a cancel leaves nothing to undo.
    Outcome outcome;
    // Each read payee with its requested ID text, kept until every row has been read.
    std::vector<std::pair<CCards, QString>> payees;
    payees.reserve(found->payeeRows.size());
    RowReader reader(found->headings, outcome.unreadable);
    ProgressTicker ticker(progress, qint64(found->payeeRows.size()), 512);
    // Gives the user a chance to cancel before any row is read.
    if (!ticker.report())
        return Progress::cancelled();
    for (const int row : found->payeeRows) {
        QString idText;
        // Rows are passed 1-based, for messages.
        CCards payee = reader.read(sheet.rows[std::size_t(row)], row + 1, matching, idText);
        payees.emplace_back(std::move(payee), std::move(idText));
        if (!ticker.advance())
            return Progress::cancelled();
    }

    PayeeIdAllocator allocator(report);
    for (auto& [payee, idText] : payees) {
        // A payee without an ID of its own is numbered after the highest, as one added by hand
        // is: ID 0 would be passed over by Check All.
        if (idText.isEmpty()) {
            // Recomputed for each payee, after the previous ones were put into the report, and
            // capped at MaxPayeeId. Payees() is ordered by key, so rbegin gives its highest.
            int highest = report.GetHighestPayeeId();
            if (!report.Payees().empty())
                highest = std::max(highest, report.Payees().rbegin()->first);
            idText = QString::number(std::min(highest + 1, PayeeIdAllocator::MaxPayeeId));
        }
        // The allocator decides the final ID from the text; the ID listed in the outcome is read
        // back from the payee.
        payee.SetPayeeId(allocator.allocate(idText));
        outcome.importedIds.push_back(payee.GetPayeeId());
        report.PutPayee(std::move(payee));
    }
    // Records that payees were added; the payee list sets this back to 0 when it next shows them.
    report.SetPayeesChanged(1);
    report.MarkModified();
    outcome.closingMessage = importedMessage(outcome.importedCount());
    return outcome;
}

} // namespace SheetImport
