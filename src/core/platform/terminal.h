#pragma once

// The terminal the command line runs in.
namespace Platform {

// Whether standard input is a terminal someone types at (not a file or a pipe).
bool stdinIsTerminal();

// Makes standard output and standard error carry the program's bytes unchanged: Windows would
// otherwise turn every "\n" into "\r\n", so that what is printed (and redirected into a file)
// differs from Linux. On Windows the console is also told the bytes are UTF-8.
void useUnchangedStandardStreams();

// Turns the echo of typed characters off while it lives, for a password. The echo comes back
// when it is destroyed, and also when the program is stopped with Ctrl-C meanwhile.
class EchoOff {
public:
    EchoOff();
    ~EchoOff();
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;
};

} // namespace Platform
