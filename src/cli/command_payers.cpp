#include "cliio.h"

// Not built yet: replaced by the command's own implementation.
int runPayers(const QStringList&, CliIo& io)
{
    io.err << "parvane-cli: the 'payers' command is not available in this build.\n";
    return ExitCode::Usage;
}
