#pragma once

#include "core/payers/payerlist.h"
#include "core/result.h"

#include <QString>
#include <functional>

class SettingsStore;

// Who loads the live list: a run-time failure (memory exhausted) is reported in the words of
// the place that asked.
enum class PayerListLoadCaller { PayerListDialog, ReportOpen };

// The answers to the question asked for every imported payer whose key the list already holds.
// Only Yes replaces; No and Cancel both keep the existing payer and go on with the next record.
enum class DuplicateAnswer { Yes, No, Cancel };
// Receives the exact question text (PayerMessages::ImportDuplicateQuestion), the key and the
// imported record.
using DuplicateQuestion = std::function<DuplicateAnswer(const QString& question, const QString& key,
                                                        const CPayers& imported)>;

struct PayerImportSummary {
    int added = 0;
    int replaced = 0;
    int kept = 0; // duplicates answered No or Cancel
};

// The program's one payer list together with the file it lives in: LiveTFNPayerList.mpl in the
// payer list folder. Every change is written back at once by saving the whole list.
class LivePayerList {
public:
    // The folder is the "Path PayerList File" setting, read each time it is needed so that a
    // change made under Preferences takes effect at once; every save records "Set1" = "1".
    explicit LivePayerList(SettingsStore& settings);
    // A fixed folder. When settings is given, every save records "Set1" = "1" there.
    LivePayerList(QString folder, SettingsStore* settings);

    QString folder() const;
    QString filePath() const;

    PayerList& list() { return m_list; }
    const PayerList& list() const { return m_list; }

    // Replaces the list with the live file. A file that does not exist or cannot be opened is
    // not an error: the list keeps what it holds. A truncated or malformed file gives
    // "Unable to load Payer data from file" and leaves the complete records read before the
    // break in the list. Any load that did not read the whole file (one that cannot be opened
    // or read, a break, a run-time failure) marks the file damaged for save().
    Status load(PayerListLoadCaller caller = PayerListLoadCaller::PayerListDialog);

    // Writes the whole list to the live file (atomically), then records "Set1" = "1". When the
    // last load found the file damaged, the damaged file is first kept beside it under a name of
    // its own (LiveTFNPayerList-damaged-….mpl): the payers after the break are not ours to
    // destroy by saving over them.
    Status save();

    // Whether the payer list folder takes new files (a scratch file of a unique name is created
    // and removed). Add, edit, remove and import ask first and show NoWriteAccess when it fails.
    bool canWrite() const;
    Status checkWriteAccess() const;

    // Writes the list to the chosen file. On success the value is "Export complete.", the text
    // to show; failures carry the Sorry1 (access denied), Sorry3 or Ref #1017 message.
    Result<QString> exportTo(const QString& path) const;

    // Merges the records of an .mpl file into the list, asking about each duplicate key, then
    // saves the live list. A file that breaks off part-way keeps the records merged before the
    // break in the list but does not save the live file.
    Result<PayerImportSummary> importFrom(const QString& path, const DuplicateQuestion& ask);

private:
    SettingsStore* m_settings = nullptr;
    QString m_folder;
    bool m_folderFromSettings = false;
    PayerList m_list;
    bool m_fileDamaged = false; // the last load did not read the whole live file
};
