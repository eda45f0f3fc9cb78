#pragma once

#include "gui/shell/prompter.h"

struct DialogContext;

// The media form that accompanies a lodgement file posted to the tax office on a USB stick or
// a disc. Lodging is electronic now, so the Generate Files dialog keeps the button that leads
// here hidden; the command itself stays complete for the day it is wanted again.
namespace MediaFormCommand {

// Asks whether the form is really wanted, asks where to save it (the lodgement folder first),
// fills it with the supplier and the fortnight of the report, and says how it went.
void run(const DialogContext& context);

Prompter::FileRequest fileRequest(const QString& folder);

} // namespace MediaFormCommand
