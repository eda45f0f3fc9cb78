#pragma once

#include "core/payers/payerlist.h"
#include "core/result.h"

#include <QString>
#include <chrono>
#include <functional>

class Clock;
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
    // Where the live file was kept aside because it was damaged; empty when it was not.
    QString keptDamagedFile = {};
};

// The program's one payer list together with the file it lives in: LiveTFNPayerList.mpl in the
// payer list folder, which several copies of the program (on several computers) may share.
// Every change is made to the file as it is on disk at that moment: under the list's lock, the
// file is read again, changed and written back whole.
class LivePayerList {
public:
    // The folder is the "Path PayerList File" setting, read each time it is needed so that a
    // change made under Preferences takes effect at once; every save records "Set1" = "1". The
    // clock dates the copy kept of a damaged file.
    LivePayerList(SettingsStore& settings, const Clock& clock);
    // A fixed folder. When settings is given, every save records "Set1" = "1" there.
    LivePayerList(QString folder, SettingsStore* settings, const Clock& clock);
    ~LivePayerList();

    QString folder() const;
    QString filePath() const;

    // The list as last read (or changed).
    const PayerList& list() const { return m_list; }
    // Takes the list another folder's list held (Preferences moved the folder): it is written
    // to this folder at the next change.
    void carryOver(const PayerList& list) { m_list = list; }

    // Replaces the list with the live file. A file that does not exist is not an error: the
    // list keeps what it holds. One that is there but cannot be read (no permission, a folder
    // in its place) fails with "cannot read the payer list: <the system's reason>" and leaves
    // the list as it was. A truncated or malformed file gives "Unable to load Payer data from
    // file" and leaves the complete records read before the break in the list.
    Status load(PayerListLoadCaller caller = PayerListLoadCaller::PayerListDialog);

    // One change to the list: takes the lock (waiting a few seconds for another copy that holds
    // it), reads the file again, lets `edit` change the list and, when it says it changed it,
    // writes it back. Refused, and nothing changed, when the lock cannot be had or the file
    // cannot be read. When the file was damaged, it is kept beside the new one first, and the
    // value names where; it is empty otherwise.
    using Edit = std::function<bool(PayerList& list)>;
    Result<QString> change(const Edit& edit);

    // Whether the payer list folder takes new files (a scratch file of a unique name is created
    // and removed). Add, edit, remove and import ask first and show NoWriteAccess when it fails.
    bool canWrite() const;
    Status checkWriteAccess() const;

    // Writes the list as it is on disk now to the chosen file. On success the value is "Export
    // complete.", the text to show; failures carry the Sorry1 (access denied), Sorry3 or
    // Ref #1017 message.
    Result<QString> exportTo(const QString& path);

    // Merges the records of an .mpl file into the list. The questions about duplicate keys are
    // asked first, against the list as read then; the merge itself is a change() made to the
    // list as it is by then, where a payer added meanwhile by another copy is kept. A file that
    // breaks off part-way merges nothing. An import that adds or replaces nothing writes nothing.
    Result<PayerImportSummary> importFrom(const QString& path, const DuplicateQuestion& ask);

    // How long a change waits for another copy to let the list go.
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

private:
    Status save();

    SettingsStore* m_settings = nullptr;
    const Clock* m_clock;
    QString m_folder;
    bool m_folderFromSettings = false;
    PayerList m_list;
    bool m_fileDamaged = false; // the last load did not read the whole live file
    std::chrono::milliseconds m_lockWait{5000};
};
