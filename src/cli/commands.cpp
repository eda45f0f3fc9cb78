/*
 * Lists the commands in the order help prints them. The vector is built on the first call from
 * each command's own function.
 */
#include "cli/cliio.h"

const std::vector<CliCommand>& CliCommands()
{
    static const std::vector<CliCommand> commands = {
        LodgeCommand(),     ShowCommand(),   CheckCommand(),         ImportCommand(),
        ExportCommand(),    PayersCommand(), PdfCommand(),           ProtectCommand(),
        UnprotectCommand(), VerifyCommand(), ReadLodgementCommand(),
    };
    return commands;
}
