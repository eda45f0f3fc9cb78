#pragma once

#include "core/result.h"

#include <memory>

class LivePayerList;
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

    // Writes the whole list to the live file. On success also notes for this run that a
    // payer list file exists (Preferences warns before that folder is changed).
    Status save(const DialogContext& context);
    // Notes the same after an operation that saved the list by itself (an import).
    static void noteSaved(const DialogContext& context);

private:
    std::unique_ptr<LivePayerList> m_live;
};
