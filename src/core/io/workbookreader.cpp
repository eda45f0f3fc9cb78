/*
 * Reads an .xlsx or .ods workbook from its bytes into SheetTable values through orcus's import
 * interfaces. read() first turns away files it does not hand to the library (compound files, bytes
 * that are not a zip, encrypted OpenDocument files, and xlsx layouts the library misreads). It
 * then lets orcus drive a SheetFactory, which makes one CellSheet for each sheet. The library
 * pushes cells, shared strings and formula results into those objects, and each cell goes through
 * CellSheet::put(), which enforces the column and cell limits by throwing TooLarge. collect()
 * moves the cells into the workbook only after a parse has finished.
 */
#include "core/io/workbookreader.h"

#include <QDate>
#include <cctype>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <orcus/format_detection.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>
#include <stdexcept>
#include <string>
#include <unordered_map>

using namespace Qt::StringLiterals;
namespace iface = orcus::spreadsheet::iface;
using orcus::spreadsheet::col_t;
using orcus::spreadsheet::row_t;

namespace WorkbookReader {

QStringList Workbook::sheetNames() const
{
    QStringList names;
    for (const SheetTable& sheet : sheets)
        names.append(sheet.name);
    return names;
}

namespace {

// Thrown from inside the library's parse to stop it once the workbook is larger than we take.
struct TooLarge : std::exception {
    // read() catches this type ahead of the general std::exception, so it becomes a Refused
    // failure rather than a damaged file.
    const char* what() const noexcept override { return "too many cells"; }
};

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString numberText(double value)
{
    // Whole numbers below 10^15 are written without a point or an exponent, so 123456782.0 gives
    // "123456782". Other values get 15 significant digits, so 0.1 + 0.2 gives "0.3".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

class SharedStrings final : public iface::import_shared_strings {
public:
    // An index the library never handed out gives an empty string instead of failing.
    const QString& at(std::size_t index) const
    {
        static const QString none;
        return index < m_strings.size() ? m_strings[index] : none;
    }

    // append() stores every string, repeats included; add() reuses the index of an equal string
    // that was earlier stored through add().
    std::size_t append(std::string_view s) override
    {
        m_strings.push_back(fromUtf8(s));
        return m_strings.size() - 1;
    }
    std::size_t add(std::string_view s) override
    {
        const std::string key(s);
        if (const auto found = m_index.find(key); found != m_index.end())
            return found->second;
        const std::size_t index = append(s);
        m_index.emplace(key, index);
        return index;
    }
    // Rich-text formatting is ignored; only the text of the segments is kept.
    void set_segment_font(std::size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                                orcus::spreadsheet::color_elem_t,
                                orcus::spreadsheet::color_elem_t) override
    {
    }
    // The segments of one rich-text string gather here until commit_segments() stores them as a
    // single string and clears the gathering.
    void append_segment(std::string_view s) override { m_segments.append(s); }
    std::size_t commit_segments() override
    {
        const std::size_t index = append(m_segments);
        m_segments.clear();
        return index;
    }

private:
    std::vector<QString> m_strings;
    std::unordered_map<std::string, std::size_t> m_index;
    std::string m_segments;
};

// Every cell written counts against one budget for the whole workbook.
struct CellBudget {
    // Every CellSheet shares this budget by reference, so MaxCells bounds the whole workbook, not
    // each sheet.
    qint64 used = 0;
};

class CellSheet;

// The value a formula last gave, which the file keeps beside it.
class FormulaResult final : public iface::import_formula {
public:
    explicit FormulaResult(CellSheet& sheet) : m_sheet(sheet) {}
    void set_position(row_t row, col_t col) override
    {
        m_row = row;
        m_col = col;
        // Each formula starts from an empty cell, so a formula without a cached result commits as
        // empty.
        m_cell = SheetCell();
    }
    void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(std::size_t) override {}
    void set_result_string(std::string_view value) override;
    void set_result_value(double value) override;
    void set_result_bool(bool value) override;
    void set_result_empty() override { m_cell = SheetCell(); }
    void commit() override;

private:
    CellSheet& m_sheet;
    row_t m_row = 0;
    col_t m_col = 0;
    SheetCell m_cell;
};

// Array results arrive cell by cell with their own positions and go straight to the sheet; an
// empty result writes nothing.
class ArrayResult final : public iface::import_array_formula {
public:
    explicit ArrayResult(CellSheet& sheet) : m_sheet(sheet) {}
    void set_range(const orcus::spreadsheet::range_t&) override {}
    void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override {}
    void set_result_string(row_t row, col_t col, std::string_view value) override;
    void set_result_value(row_t row, col_t col, double value) override;
    void set_result_bool(row_t row, col_t col, bool value) override;
    void set_result_empty(row_t, col_t) override {}
    void commit() override {}

private:
    CellSheet& m_sheet;
};

SheetCell textCell(QString text)
{
    return SheetCell::fromText(std::move(text));
}

SheetCell numberCell(double value)
{
    SheetCell cell;
    cell.kind = SheetCell::Kind::Number;
    cell.text = numberText(value);
    cell.number = value;
    return cell;
}

SheetCell boolCell(bool value)
{
    SheetCell cell;
    cell.kind = SheetCell::Kind::Boolean;
    cell.text = value ? u"TRUE"_s : u"FALSE"_s;
    // number is set too, to 1 or 0, while the kind stays Boolean.
    cell.number = value ? 1 : 0;
    return cell;
}

class CellSheet final : public iface::import_sheet {
public:
    CellSheet(SheetTable& table, CellBudget& budget, const SharedStrings& strings)
        : m_table(table), m_budget(budget), m_strings(strings), m_formula(*this),
          m_arrayFormula(*this)
    {
    }

    // Negative positions are skipped silently. A column past MaxColumns, or a cell past the
    // workbook budget, throws TooLarge, which unwinds out of the library's parse into read().
    void put(row_t row, col_t col, SheetCell cell)
    {
        if (row < 0 || col < 0)
            return;
        // The budget counts each call before the empty check, so a sheet of millions of blank
        // cells is still stopped.
        if (col >= SheetLimits::MaxColumns || ++m_budget.used > SheetLimits::MaxCells)
            throw TooLarge();
        auto& rows = m_table.rows;
        // An empty cell beyond the current rows, or beyond the current row's length, adds nothing,
        // so rows end at their last written cell; inside them an empty cell does overwrite.
        if (std::size_t(row) >= rows.size()) {
            if (cell.isEmpty())
                return;
            rows.resize(std::size_t(row) + 1);
        }
        auto& cells = rows[std::size_t(row)];
        if (std::size_t(col) >= cells.size()) {
            if (cell.isEmpty())
                return;
            cells.resize(std::size_t(col) + 1);
        }
        cells[std::size_t(col)] = std::move(cell);
    }

    iface::import_formula* get_formula() override { return &m_formula; }
    iface::import_array_formula* get_array_formula() override { return &m_arrayFormula; }

    // Text from the file stays text; no number or date is guessed from it.
    void set_auto(row_t row, col_t col, std::string_view s) override
    {
        put(row, col, textCell(fromUtf8(s)));
    }
    void set_string(row_t row, col_t col, orcus::spreadsheet::string_id_t index) override
    {
        put(row, col, textCell(m_strings.at(index)));
    }
    void set_value(row_t row, col_t col, double value) override
    {
        put(row, col, numberCell(value));
    }
    void set_bool(row_t row, col_t col, bool value) override { put(row, col, boolCell(value)); }
    // The time of day is dropped. A date that QDate rejects, such as month 13, is kept as text
    // built from its parts without padding, for example "2024-13-1".
    void set_date_time(row_t row, col_t col, int year, int month, int day, int, int,
                       double) override
    {
        const QDate date(year, month, day);
        SheetCell cell;
        cell.kind = date.isValid() ? SheetCell::Kind::Date : SheetCell::Kind::Text;
        cell.text = date.isValid() ? date.toString(u"yyyy-MM-dd"_s)
                                   : u"%1-%2-%3"_s.arg(year).arg(month).arg(day);
        put(row, col, std::move(cell));
    }
    void set_format(row_t, col_t, std::size_t) override {}
    void set_format(row_t, col_t, row_t, col_t, std::size_t) override {}
    // Copies the source cell into the rangeSize rows below it; source row 4 with rangeSize 3 fills
    // rows 5, 6 and 7, and each copy counts against the budget. A source that was never stored
    // fills nothing.
    void fill_down_cells(row_t srcRow, col_t srcCol, row_t rangeSize) override
    {
        if (srcRow < 0 || srcCol < 0 || std::size_t(srcRow) >= m_table.rows.size())
            return;
        const auto& source = m_table.rows[std::size_t(srcRow)];
        if (std::size_t(srcCol) >= source.size())
            return;
        const SheetCell cell = source[std::size_t(srcCol)];
        for (row_t i = 1; i <= rangeSize; ++i)
            put(srcRow + i, srcCol, cell);
    }
    // The library is told of 1,048,576 rows and 16,384 columns, the same bounds A1Resolver checks.
    orcus::spreadsheet::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

private:
    SheetTable& m_table;
    CellBudget& m_budget;
    const SharedStrings& m_strings;
    FormulaResult m_formula;
    ArrayResult m_arrayFormula;
};

void FormulaResult::set_result_string(std::string_view value)
{
    m_cell = textCell(fromUtf8(value));
}
void FormulaResult::set_result_value(double value)
{
    m_cell = numberCell(value);
}
void FormulaResult::set_result_bool(bool value)
{
    m_cell = boolCell(value);
}
void FormulaResult::commit()
{
    m_sheet.put(m_row, m_col, std::move(m_cell));
    m_cell = SheetCell();
}
void ArrayResult::set_result_string(row_t row, col_t col, std::string_view value)
{
    m_sheet.put(row, col, textCell(fromUtf8(value)));
}
void ArrayResult::set_result_value(row_t row, col_t col, double value)
{
    m_sheet.put(row, col, numberCell(value));
}
void ArrayResult::set_result_bool(row_t row, col_t col, bool value)
{
    m_sheet.put(row, col, boolCell(value));
}

// Turns the A1-style references of a workbook ("B7", "$C$2", "Sheet1!A1:C3") into positions.
class A1Resolver final : public iface::import_reference_resolver {
public:
    // Everything up to the last '!' is a sheet name and is ignored. Letters make a base-26 column
    // with A as 1, so "AB" is 1*26 + 2 = 28, and digits make the row; a '$' may come before each
    // part. Anything left over, or a missing part, throws invalid_argument.
    orcus::spreadsheet::src_address_t resolve_address(std::string_view address) override
    {
        if (const auto bang = address.rfind('!'); bang != std::string_view::npos)
            address.remove_prefix(bang + 1);
        orcus::spreadsheet::src_address_t result{0, 0, 0};
        std::size_t i = 0;
        long column = 0;
        long row = 0;
        if (i < address.size() && address[i] == '$')
            ++i;
        for (; i < address.size() && std::isalpha(static_cast<unsigned char>(address[i])); ++i) {
            column = column * 26 + (std::toupper(static_cast<unsigned char>(address[i])) - 'A' + 1);
            // Checked inside the loop, so a long run of letters is refused before column can
            // overflow.
            if (column > 16384)
                throw std::invalid_argument("column out of range");
        }
        if (i < address.size() && address[i] == '$')
            ++i;
        for (; i < address.size() && std::isdigit(static_cast<unsigned char>(address[i])); ++i) {
            row = row * 10 + (address[i] - '0');
            if (row > 1048576)
                throw std::invalid_argument("row out of range");
        }
        if (i != address.size() || column == 0 || row == 0)
            throw std::invalid_argument("not a cell address");
        // One-based spreadsheet numbers become zero-based positions: "B7" is row 6, column 1.
        result.row = row_t(row - 1);
        result.column = col_t(column - 1);
        return result;
    }
    orcus::spreadsheet::src_range_t resolve_range(std::string_view range) override
    {
        // A range with no ':' is a single cell, returned as both ends; "A1:C3" gives rows 0 to 2
        // and columns 0 to 2.
        const auto colon = range.find(':');
        if (colon == std::string_view::npos) {
            const auto one = resolve_address(range);
            return {one, one};
        }
        return {resolve_address(range.substr(0, colon)), resolve_address(range.substr(colon + 1))};
    }
};

class SheetFactory final : public iface::import_factory {
public:
    explicit SheetFactory(Workbook& workbook) : m_workbook(workbook) {}

    iface::import_shared_strings* get_shared_strings() override { return &m_strings; }
    iface::import_reference_resolver*
    get_reference_resolver(orcus::spreadsheet::formula_ref_context_t) override
    {
        return &m_resolver;
    }
    iface::import_sheet* append_sheet(orcus::spreadsheet::sheet_t, std::string_view name) override
    {
        // The sheets are kept in one list that grows; each sheet object finds its table by
        // position, so a table moving in memory does not matter.
        m_workbook.sheets.push_back(SheetTable{fromUtf8(name), {}});
        m_tables.push_back(std::make_unique<SheetTable>());
        m_sheets.push_back(std::make_unique<CellSheet>(*m_tables.back(), m_budget, m_strings));
        return m_sheets.back().get();
    }
    iface::import_sheet* get_sheet(std::string_view name) override
    {
        // Sheets are matched by their decoded name; the first of any equal names wins, and an
        // unknown name gives null.
        const QString wanted = fromUtf8(name);
        for (std::size_t i = 0; i < m_workbook.sheets.size(); ++i) {
            if (m_workbook.sheets[i].name == wanted)
                return m_sheets[i].get();
        }
        return nullptr;
    }
    iface::import_sheet* get_sheet(orcus::spreadsheet::sheet_t index) override
    {
        // Out-of-range indexes give null rather than failing.
        if (index < 0 || std::size_t(index) >= m_sheets.size())
            return nullptr;
        return m_sheets[std::size_t(index)].get();
    }
    void finalize() override {}
    // Hands the cells over once the library is done with them.
    void collect()
    {
        // Meant to run once the parse has returned. It moves the rows out of the tables and leaves
        // them empty, so a second call would overwrite the sheets with empty rows.
        for (std::size_t i = 0; i < m_tables.size(); ++i)
            m_workbook.sheets[i].rows = std::move(m_tables[i]->rows);
    }

private:
    Workbook& m_workbook;
    SharedStrings m_strings;
    A1Resolver m_resolver;
    CellBudget m_budget;
    std::vector<std::unique_ptr<SheetTable>> m_tables;
    std::vector<std::unique_ptr<CellSheet>> m_sheets;
};

bool startsWith(QByteArrayView bytes, QByteArrayView prefix)
{
    return bytes.size() >= prefix.size() && bytes.first(prefix.size()) == prefix;
}

QByteArray utf16le(const char* ascii)
{
    // The names are widened to UTF-16LE, one zero byte after each ASCII byte, so that they can be
    // searched for as raw bytes.
    QByteArray bytes;
    for (const char* p = ascii; *p; ++p) {
        bytes.append(*p);
        bytes.append('\0');
    }
    return bytes;
}

// An Excel workbook saved with a password is not a zip at all but an OLE compound file holding
// the encrypted package; an Excel 97-2003 workbook is one too, holding a "Workbook" stream.
Failure compoundFileFailure(QByteArrayView bytes)
{
    // The whole file is searched, so these names count wherever they appear. The encryption names
    // are tested first because they decide that the message asks for the password.
    if (bytes.indexOf(utf16le("EncryptedPackage")) >= 0 ||
        bytes.indexOf(utf16le("EncryptionInfo")) >= 0)
        return {PasswordMessage, u"an OLE compound file holding an encrypted package"_s,
                FailureKind::AccessDenied};
    if (bytes.indexOf(utf16le("Workbook")) >= 0 || bytes.indexOf(utf16le("Book")) >= 0)
        return {OldExcelMessage, u"an OLE compound file holding an Excel 97-2003 workbook"_s,
                FailureKind::Damaged};
    return {DamagedMessage, u"an OLE compound file that holds no workbook"_s, FailureKind::Damaged};
}

// An OpenDocument file saved with a password lists how each part is encrypted in its manifest.
bool odfEncrypted(QByteArrayView bytes)
{
    // Any exception from the zip reader counts as not encrypted, and the main parse then reports
    // the damage.
    try {
        orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(bytes.data()),
                                              std::size_t(bytes.size()));
        orcus::zip_archive archive(&stream);
        archive.load();
        std::vector<unsigned char> manifest;
        if (!archive.read_file_entry("META-INF/manifest.xml", manifest))
            return false;
        const QByteArrayView text(reinterpret_cast<const char*>(manifest.data()),
                                  qsizetype(manifest.size()));
        // A plain substring search of the manifest's text; no XML is parsed.
        return text.indexOf(QByteArrayView("encryption-data")) >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

// The import library of Debian 12 follows only the layout Excel and LibreOffice write: it finds
// no sheet named from the root of the zip ("/xl/worksheets/sheet1.xml") and drops text kept
// inside a cell ("inlineStr") rather than in the shared table. Some programs write both; their
// workbooks would read as empty sheets or with their text missing, so they are refused.
std::optional<QString> unfollowableLayout(QByteArrayView bytes)
{
    try {
        orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(bytes.data()),
                                              std::size_t(bytes.size()));
        orcus::zip_archive archive(&stream);
        archive.load();
        std::vector<unsigned char> part;
        // Only the workbook's relations part and its worksheet parts are read, and the first
        // finding ends the scan.
        for (std::size_t i = 0; i < archive.get_file_entry_count(); ++i) {
            const std::string_view name = archive.get_file_entry_name(i);
            const bool relations = name == "xl/_rels/workbook.xml.rels";
            const bool sheet = name.starts_with("xl/worksheets/") && name.ends_with(".xml");
            if (!relations && !sheet)
                continue;
            part.clear();
            if (!archive.read_file_entry(name, part))
                continue;
            const QByteArrayView text(reinterpret_cast<const char*>(part.data()),
                                      qsizetype(part.size()));
            if (relations && text.indexOf(QByteArrayView("Target=\"/xl/")) >= 0)
                return u"the workbook names its sheets from the root of the zip"_s;
            if (sheet && text.indexOf(QByteArrayView("t=\"inlineStr\"")) >= 0)
                return u"%1 keeps text inside its cells"_s.arg(
                    QString::fromUtf8(name.data(), qsizetype(name.size())));
        }
    } catch (const std::exception&) {
        // A damaged zip is the library's to report.
    }
    return std::nullopt;
}

} // namespace

Result<Workbook> read(QByteArrayView bytes)
{
    // The compound-file mark is tested before the zip mark, since such a file is never a zip and
    // has messages of its own.
    if (startsWith(bytes, QByteArrayView("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        return compoundFileFailure(bytes);
    if (!startsWith(bytes, QByteArrayView("PK\x03\x04", 4)))
        return Failure{DamagedMessage, u"not a zip archive"_s, FailureKind::Damaged};
    // Checked before format detection, so a password-protected OpenDocument file gets the password
    // message whatever the library would make of it.
    if (odfEncrypted(bytes))
        return Failure{PasswordMessage, u"the manifest lists encryption data"_s,
                       FailureKind::AccessDenied};

    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    Workbook workbook;
    try {
        // Detection tells xlsx from ods by the contents; any other zip is refused below.
        const orcus::format_t format = orcus::detect(data, std::size_t(bytes.size()));
        SheetFactory factory(workbook);
        const std::string_view stream(bytes.data(), std::size_t(bytes.size()));
        if (format == orcus::format_t::xlsx) {
            // This layout check runs for xlsx only, and before any parsing.
            if (const auto layout = unfollowableLayout(bytes))
                return Failure{UnreadableLayoutMessage, *layout, FailureKind::Damaged};
            orcus::orcus_xlsx filter(&factory);
            filter.read_stream(stream);
            // collect() runs only when read_stream() returns; if the parse throws, it is skipped
            // and the workbook is not returned.
            factory.collect();
        } else if (format == orcus::format_t::ods) {
            orcus::orcus_ods filter(&factory);
            filter.read_stream(stream);
            factory.collect();
        } else {
            return Failure{DamagedMessage, u"a zip archive that holds no workbook"_s,
                           FailureKind::Damaged};
        }
    } catch (const TooLarge&) {
        // TooLarge derives from std::exception, so this handler has to come before the general
        // one, or every limit would be reported as damage.
        return Failure{TooLargeMessage,
                       u"more than %1 cells or %2 columns"_s.arg(SheetLimits::MaxCells)
                           .arg(SheetLimits::MaxColumns),
                       FailureKind::Refused};
    } catch (const std::exception& error) {
        // Any other library exception, the resolver's invalid_argument included, is reported as a
        // damaged file with its text as the detail.
        return Failure{DamagedMessage, QString::fromUtf8(error.what()), FailureKind::Damaged};
    }
    // A zip that the library parsed without finding a single sheet is still refused.
    if (workbook.sheets.empty())
        return Failure{NoSheetsMessage, u"the workbook lists no sheets"_s, FailureKind::Damaged};
    return workbook;
}

} // namespace WorkbookReader
