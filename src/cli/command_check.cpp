#include "cliio.h"

// Not built yet: replaced by the command's own implementation.
int runCheck(const QStringList&, CliIo& io)
{
    io.err << "parvane-cli: the 'check' command is not available in this build.\n";
    return ExitCode::Usage;
}
