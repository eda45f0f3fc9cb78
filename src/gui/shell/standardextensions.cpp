#include "payees/addpayeechooser.h"
#include "payees/datareviewdialog.h"
#include "payees/payeedetailsdialog.h"
#include "payees/payeelistdialog.h"
#include "shell/aboutdialog.h"
#include "shell/choosedatedialog.h"
#include "shell/filereferencedialog.h"
#include "shell/outlinedialog.h"
#include "shell/preferencesdialog.h"
#include "shell/shellextensions.h"
#include "shell/supplierdialog.h"

// Every dialog of the program, by kind. A kind that is not listed here leaves its button
// disabled; one line here is all it takes to bring a new dialog in.
void installStandardExtensions(ShellExtensions& extensions)
{
    DialogRegistry& dialogs = extensions.dialogs;
    dialogs.add<ChooseDateDialog>(DialogKind::ChooseDate);
    dialogs.add<SupplierDialog>(DialogKind::Supplier);
    dialogs.add<FileReferenceDialog>(DialogKind::FileReference);
    dialogs.add<OutlineDialog>(DialogKind::OutlineOfProcess);
    dialogs.add<PreferencesDialog>(DialogKind::Preferences);
    dialogs.add<AboutDialog>(DialogKind::About);
    dialogs.add<PayeeListDialog>(DialogKind::PayeeList);
    dialogs.add<DataReviewDialog>(DialogKind::DataReview);
    dialogs.add<AddPayeeChooser>(DialogKind::AddPayeeChooser);
    dialogs.add(DialogKind::PayeeDetails, &PayeeDetailsDialog::create);

    // The check of the report's payer against the payer list, run after a report has been
    // opened, is plugged in here once the payer list is part of the program; until then
    // opening a report does nothing more than read it.
    extensions.reportPayerCheck = {};
}
