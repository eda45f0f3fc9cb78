#pragma once

#include <QString>

// poppler reports trouble with a document through one process-wide function, by default onto
// stderr. We keep its words instead, so that a failed form can say why in its diagnosis text
// and the command line's output stays clean.
namespace PopplerLog {

// Routes poppler's messages here; safe to call any number of times.
void install();

// Forgets what poppler said so far (on this thread).
void clear();

// What poppler said since the last clear(), one message a line, at most a few dozen lines.
QString recent();

} // namespace PopplerLog
