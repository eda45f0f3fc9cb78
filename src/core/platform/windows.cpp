// The Windows side of src/core/platform. CMake compiles this file or posix.cpp, whichever the
// target needs.
#include "core/platform/terminal.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <string>
#include <windows.h>

namespace Platform {

bool standardInputIsTerminal()
{
    return _isatty(_fileno(stdin)) != 0;
}

QString readLineWithoutEcho()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD old = 0;
    const bool restore = GetConsoleMode(input, &old) != 0;
    if (restore)
        SetConsoleMode(input, old & ~DWORD(ENABLE_ECHO_INPUT));
    std::string line;
    std::getline(std::cin, line);
    if (restore)
        SetConsoleMode(input, old);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
    std::fill(line.begin(), line.end(), '\0');
    return text;
}

void useUnchangedStandardStreams()
{
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

} // namespace Platform
