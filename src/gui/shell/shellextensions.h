#pragma once

#include "gui/shell/dialogregistry.h"

#include <functional>

struct DialogContext;

// Runs after a report file has been read by File Open or from the recent-file list, before the
// main window shows it: the check of the report's payer against the payer list. It may show
// messages and change the report's payer fields.
using ReportOpenedHook = std::function<void(const DialogContext& context)>;

// The parts of the program that plug into the shell: the dialog of every kind and the steps
// that run when a report is opened.
struct ShellExtensions {
    DialogRegistry dialogs;
    ReportOpenedHook reportPayerCheck;
};

// Fills in everything the program has; the one place that lists the program's dialogs.
void installStandardExtensions(ShellExtensions& extensions);
