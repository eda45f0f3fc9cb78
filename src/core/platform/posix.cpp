// The POSIX side of src/core/platform (Linux and the like). CMake compiles this file or
// windows.cpp, whichever the target needs.
#include "core/platform/terminal.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace Platform {

bool standardInputIsTerminal()
{
    return isatty(STDIN_FILENO) != 0;
}

QString readLineWithoutEcho()
{
    termios old{};
    const bool restore = tcgetattr(STDIN_FILENO, &old) == 0;
    if (restore) {
        termios silent = old;
        silent.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::string line;
    std::getline(std::cin, line);
    if (restore)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
    QString text = QString::fromStdString(line);
    std::fill(line.begin(), line.end(), '\0');
    return text;
}

void useUnchangedStandardStreams() {}

} // namespace Platform
