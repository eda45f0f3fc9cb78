#include "cliio.h"

// Not built yet: replaced by the command's own implementation.
int runImport(const QStringList&, CliIo& io)
{
    io.err << "parvane-cli: the 'import' command is not available in this build.\n";
    return ExitCode::Usage;
}
