/*
 * Turns the text of a payee import file into payees of a report. probe refuses the file before
 * anything changes unless the field count it checks is 28. importText then reads lines through
 * TabLineReader, skips the headings and counts each line's fields; it splits, converts and files
 * every 28-field line under an allocated ID, and records the other lines as problems. The IDs
 * handed out are kept so that a cancel can remove them again. importBytes and importFile only
 * decode to text first and note the encoding.
 */
#include "core/payees/tabimport.h"

#include "core/io/atomicfile.h"
#include "core/model/report.h"
#include "core/payees/payeeidallocator.h"
#include "core/payees/tabfields.h"
#include "core/payees/tablinereader.h"
#include "core/payees/tabrow.h"

using namespace Qt::StringLiterals;

namespace TabImport {

// The first field goes in unchanged, so a line with none leaves a double blank after "ID".
QString problemLineMessage(const QString& rawFirstField)
{
    return u"Payee with ID "_s + rawFirstField +
           u" could not be imported as there was a problem with one or more fields."_s;
}

QString importedMessage(int count)
{
    return u"Imported data for "_s + QString::number(count) +
           u" payees. \n\nIf this is greater than the number you intended to import, you may "
           u"have imported some blank lines, which you will need to delete. \n\nYou should now "
           u"click Check All to perform required edit checks."_s;
}

QString Problem::message() const
{
    return problemLineMessage(firstField);
}

QStringList Outcome::messages() const
{
    QStringList all;
    // One slot for each problem plus the closing message, which always comes last.
    all.reserve(qsizetype(problems.size()) + 1);
    for (const Problem& problem : problems)
        all.append(problem.message());
    all.append(closingMessage);
    return all;
}

Status probe(QStringView text)
{
    TabLineReader reader(text);
    QStringView line;
    QStringView last;
    while (reader.lineNumber() < ProbeLineCount && reader.next(line))
        last = line;
    int fields = 0;
    QString where;
    // A shorter text ending in LF (or an empty text) leaves fields at 0, so it is always refused.
    if (reader.lineNumber() == ProbeLineCount) {
        fields = TabFields::count(last);
        where = u"line %1"_s.arg(ProbeLineCount);
    } else if (reader.endsWithLineBreak()) {
        where = u"the empty line after line %1 (the file ends with a line break)"_s.arg(
            reader.lineNumber());
    } else {
        fields = TabFields::count(last);
        where = u"last line %1"_s.arg(reader.lineNumber());
    }
    if (fields != FieldCount)
        return Failure{WrongFieldCountMessage,
                       u"%1 has %2 fields, not %3"_s.arg(where).arg(fields).arg(FieldCount)};
    return {};
}

Result<Outcome> importText(QStringView text, Report& report, const ProgressCallback& progress)
{
    if (Status probed = probe(text); !probed)
        return probed.failure();

    // The import only ever adds payees, so taking them out again and restoring the highest ID
    // puts a cancelled import back to where it started.
    const qint32 highestBefore = report.GetHighestPayeeId();
    const auto undo = [&](const Outcome& outcome) {
        for (const int id : outcome.importedIds)
            report.RemovePayee(id);
        report.SetHighestPayeeId(highestBefore);
        return Progress::cancelled();
    };
    // Without a callback nothing can cancel; done and total are counted in characters of the text.
    const auto goOn = [&](qsizetype done) { return !progress || progress(done, text.size()); };
    constexpr int LinesPerReport = 1024;

    Outcome outcome;
    if (!goOn(0))
        return undo(outcome);
    PayeeIdAllocator allocator(report);
    TabLineReader reader(text);
    QStringView line;
    QList<QStringView> fields;
    fields.reserve(FieldCount + 1);
    QStringList unquoted;
    while (reader.next(line)) {
        // Checked on every 1024th line, heading lines included, with the reader's position just
        // past that line.
        if (reader.lineNumber() % LinesPerReport == 0 && !goOn(reader.position()))
            return undo(outcome);
        if (reader.lineNumber() <= HeadingLineCount)
            continue;
        // Counted first, so that a line of a great many fields is never split whole.
        if (const int count = TabFields::count(line); count != FieldCount) {
            // The first field is unquoted but not trimmed, and the line itself is not split.
            outcome.problems.push_back({reader.lineNumber(), count, TabFields::first(line)});
            continue;
        }
        TabFields::split(line, fields, unquoted);
        CCards payee = TabRow::toPayee(fields);
        // toPayee left the ID at 0; the allocator picks one using the file's first column.
        payee.SetPayeeId(allocator.allocate(fields.first()));
        // Taken before the move below, so undo removes exactly the payees that were added.
        outcome.importedIds.push_back(payee.GetPayeeId());
        report.PutPayee(std::move(payee));
    }

    // Problem lines alone leave the report unmarked and unchanged.
    if (outcome.importedIds.empty()) {
        outcome.closingMessage = NothingImportedMessage;
    } else {
        report.SetPayeesChanged(1);
        report.MarkModified();
        outcome.closingMessage = importedMessage(outcome.importedCount());
    }
    return outcome;
}

Result<Outcome> importBytes(QByteArrayView bytes, Report& report, const ProgressCallback& progress)
{
    const ImportText::Encoding encoding = ImportText::detect(bytes);
    const QString text = ImportText::decode(bytes, encoding);
    Result<Outcome> outcome = importText(text, report, progress);
    // The encoding is recorded only when the import succeeds.
    if (outcome)
        outcome->encoding = encoding;
    return outcome;
}

Result<Outcome> importFile(const QString& path, Report& report, const ProgressCallback& progress)
{
    Result<QByteArray> read = AtomicFile::read(path, CannotOpenMessage);
    if (!read)
        return read.failure();
    // The file's bytes are let go once decoded: a large import holds only its text.
    QByteArray bytes = std::move(read).value();
    const ImportText::Encoding encoding = ImportText::detect(bytes);
    const QString text = ImportText::decode(bytes, encoding);
    bytes = QByteArray();
    Result<Outcome> outcome = importText(text, report, progress);
    if (outcome)
        outcome->encoding = encoding;
    return outcome;
}

} // namespace TabImport
