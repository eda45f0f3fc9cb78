#include "payees/addpayeechooser.h"
#include "payees/datareviewdialog.h"
#include "payees/payeedetailsdialog.h"
#include "payees/payeelistdialog.h"
#include "shell/shellextensions.h"

// Every dialog of the program, by kind. A dialog that is not listed here leaves its button
// disabled; adding one line here is all it takes to bring a new dialog in.
void installStandardExtensions(ShellExtensions& extensions)
{
    DialogRegistry& dialogs = extensions.dialogs;
    dialogs.add<PayeeListDialog>(DialogKind::PayeeList);
    dialogs.add<DataReviewDialog>(DialogKind::DataReview);
    dialogs.add<AddPayeeChooser>(DialogKind::AddPayeeChooser);
    dialogs.add(DialogKind::PayeeDetails, &PayeeDetailsDialog::create);

    // The check of the report's payer against the payer list after a report is opened is
    // plugged in here when it is part of the program; until then opening does nothing more.
    extensions.reportPayerCheck = {};
}
