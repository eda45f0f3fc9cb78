#pragma once

#include "gui/payees/addmanuallymark.h"
#include "gui/shell/dialogkind.h"
#include "gui/shell/dialogopener.h"
#include "gui/shell/dialogoutcome.h"
#include "gui/shell/reportdocument.h"

#include <QVariant>
#include <memory>

class Clock;
class DialogOpener;
class HelpDesk;
class Prompter;
class QWidget;
class SessionSettings;
class SettingsStore;
struct ProductInfo;

// What every window of the program shares: the open report, the settings, the way to ask the
// user, the way to open another dialog, the clock and the product's addresses. Each dialog
// takes one of these in its constructor and keeps it; it is a bundle of references, cheap
// to copy, and outlives every dialog.
struct DialogContext {
    // The open report. A dialog changes it through document.report() and then calls
    // document.notifyChanged(), so that the main window shows it as it now stands.
    ReportDocument& document;
    // The settings store itself: the default supplier, list column widths, recent files.
    SettingsStore& settings;
    // The folders and flags as they stand for this run (read once at start-up).
    SessionSettings& session;
    Prompter& prompter;
    DialogOpener& opener;
    const Clock& clock;
    const ProductInfo& product;
    // The add-payee chooser's "added by hand" mark, shared by every copy of the context.
    std::shared_ptr<AddManuallyMark> addManuallyMark = std::make_shared<AddManuallyMark>();
    // The user guide; without one, asking for help does nothing.
    std::shared_ptr<HelpDesk> help = {};
    // The open report, to read.
    const Report& report = document.report();

    // Opens a child dialog modally and returns how it ended.
    DialogOutcome open(DialogKind kind, QWidget* parent, const QVariant& argument = {}) const;
    // False while no dialog of the kind is part of the program yet.
    bool canOpen(DialogKind kind) const;
    // Shows a page of the user guide beside the given window.
    void showHelp(const QString& topic, QWidget* beside) const;
    // Long work under a progress dialog with Cancel (DialogOpener::runWithProgress).
    void runWithProgress(QWidget* parent, const QString& label,
                         const DialogOpener::ProgressWork& work) const;
};
