#include "lodgement/generatefilesdialog.h"
#include "payers/payerdialogs.h"
#include "pdf/pdfdeclarationdialog.h"
#include "shell/shellextensions.h"

// Every dialog of the program, by kind. A dialog that is not listed here leaves its button
// disabled; adding one line here is all it takes to bring a new dialog in.
void installStandardExtensions(ShellExtensions& extensions)
{
    DialogRegistry& dialogs = extensions.dialogs;
    (void)dialogs;
    dialogs.add(DialogKind::GenerateFiles, GenerateFilesDialog::factory());
    dialogs.add<PdfDeclarationDialog>(DialogKind::PdfDeclaration);

    // The payer dialogs and the check of the report's payer against the payer list after a
    // report is opened.
    PayerDialogs::install(extensions);
}
