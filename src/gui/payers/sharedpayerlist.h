#pragma once

#include "core/payers/livepayerlist.h"
#include "core/result.h"

#include <memory>

struct DialogContext;

// The program's one payer list for the whole run, shared by the payer list, add and edit
// payer dialogs and by the check of a report's payer after it is opened. It lives in the
// payer list folder that the run uses now: when Preferences moves that folder, the list keeps
// what it holds and is written to the new folder from then on.
class SharedPayerList {
public:
    SharedPayerList();
    ~SharedPayerList();
    SharedPayerList(const SharedPayerList&) = delete;
    SharedPayerList& operator=(const SharedPayerList&) = delete;

    LivePayerList& live(const DialogContext& context);

    // One change to the list as it is on disk now (LivePayerList::change). When the list was
    // saved, also notes for this run that a payer list file exists (Preferences warns before
    // that folder is changed), and says where a damaged file was kept.
    Status change(const DialogContext& context, const LivePayerList::Edit& edit);
    // The same notes after an operation that saved the list by itself (an import).
    static void noteSaved(const DialogContext& context, const QString& keptDamagedFile);

private:
    std::unique_ptr<LivePayerList> m_live;
};
