#pragma once

#include "core/payees/importtext.h"
#include "core/progress.h"
#include "core/result.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

class Report;

// Brings payees into a report from a tab-delimited file laid out like the import template:
// 19 heading lines, then one payee of 28 columns per line. Imported payees are not checked
// here (they are marked "No"); the user runs Check All afterwards.
//
// Nothing here shows anything: the caller shows the failure of a refused file, then each
// problem line's message and the closing message, one box each, in order.
namespace TabImport {

inline constexpr int HeadingLineCount = 19;
inline constexpr int ProbeLineCount = 20;
inline constexpr int FieldCount = 28;

// The open-file dialog's filter (one entry, *.txt).
inline const QString FileFilter = QStringLiteral("Tab-Delimited Files: (*.txt)");

inline const QString CannotOpenMessage = QStringLiteral("ERROR: Cannot open file");
inline const QString WrongFieldCountMessage =
    QStringLiteral("This file cannot be imported as number of fields per line is not 28. "
                   "\n\nSee Help for more information.");
inline const QString NothingImportedMessage =
    QStringLiteral("No Payee data imported. See Help for assistance.");

// "Payee with ID <first field> could not be imported as there was a problem with one or more
// fields."
QString problemLineMessage(const QString& rawFirstField);
// "Imported data for <count> payees. …You should now click Check All to perform required edit
// checks."
QString importedMessage(int count);

// A data line that was reported and skipped. Kept small, since a damaged file can have a great
// many: the message is built when asked for.
struct Problem {
    int lineNumber = 0; // 1-based line of the file
    int fieldCount = 0;
    QString firstField; // as split, before any cleaning; empty when the line has no field

    // problemLineMessage(firstField)
    QString message() const;
};

struct Outcome {
    ImportText::Encoding encoding = ImportText::Encoding::Windows1252;
    std::vector<int> importedIds;  // the IDs given to the imported payees, in file order
    std::vector<Problem> problems; // in file order
    // NothingImportedMessage or importedMessage(count).
    QString closingMessage;

    int importedCount() const { return int(importedIds.size()); }
    // Every message to show, in order: each problem line's, then the closing one.
    QStringList messages() const;
};

// The probe that decides whether a file is a template at all: the field count of line 20, or,
// in a shorter file, of its last line when it does not end with a line break and of an empty
// line (none) when it does, must be 28. Fails with WrongFieldCountMessage.
Status probe(QStringView text);

// Adds the payees of the file's text to report. A refused file (the probe) changes nothing.
// Otherwise every data line with 28 fields becomes a payee under an ID from PayeeIdAllocator
// (never replacing one), other lines are reported and skipped; when at least one payee came in,
// PayeesChanged becomes 1 and the report is marked modified. The progress callback, when given,
// hears how many characters of the text are read and may cancel: the import then fails with
// Progress::cancelled() and the report is exactly as it was.
Result<Outcome> importText(QStringView text, Report& report, const ProgressCallback& progress = {});
// The same for a file's bytes in Windows-1252, UTF-8 or UTF-16 (see ImportText).
Result<Outcome> importBytes(QByteArrayView bytes, Report& report,
                            const ProgressCallback& progress = {});
// Reads the file first; a file that cannot be read fails with CannotOpenMessage, the detail
// naming the file and the reason.
Result<Outcome> importFile(const QString& path, Report& report,
                           const ProgressCallback& progress = {});

} // namespace TabImport
