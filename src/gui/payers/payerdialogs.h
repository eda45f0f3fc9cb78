#pragma once

class SharedPayerList;
struct DialogContext;
struct ShellExtensions;

// The payer side of the program, as it plugs into the shell: the payer list, add payer, edit
// payer and report payer dialogs, all sharing one payer list for the run, and the check of a
// report's payer that runs after a report file is opened.
namespace PayerDialogs {

void install(ShellExtensions& extensions);

// Looks the opened report's payer up in the payer list (read again from disk), refreshes its
// ABN/WPN from there or marks the payer as missing, and says so.
void checkReportPayer(const DialogContext& context, SharedPayerList& payers);

} // namespace PayerDialogs
