#pragma once

#include <QString>

// The terminal the command line talks to, the one place that differs between POSIX systems
// (posix.cpp) and Windows (windows.cpp).
namespace Platform {

// True when standard input is a terminal (a person typing), not a file or a pipe.
bool standardInputIsTerminal();

// One line typed on the terminal with the echo off (for a password), without its line end.
QString readLineWithoutEcho();

// Makes standard output and standard error carry the program's bytes unchanged: Windows would
// otherwise turn every "\n" into "\r\n", so that what is printed (and redirected into a file)
// differs from Linux. On Windows the console is also told the bytes are UTF-8.
void useUnchangedStandardStreams();

} // namespace Platform
