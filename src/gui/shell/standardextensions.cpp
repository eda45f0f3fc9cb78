#include "gui/lodgement/generatefilesdialog.h"
#include "gui/lodgement/verifylodgementdialog.h"
#include "gui/payees/addpayeechooser.h"
#include "gui/payees/datareviewdialog.h"
#include "gui/payees/payeedetailsdialog.h"
#include "gui/payees/payeelistdialog.h"
#include "gui/payers/payerdialogs.h"
#include "gui/pdf/pdfdeclarationdialog.h"
#include "gui/shell/aboutdialog.h"
#include "gui/shell/choosedatedialog.h"
#include "gui/shell/filereferencedialog.h"
#include "gui/shell/outlinedialog.h"
#include "gui/shell/preferencesdialog.h"
#include "gui/shell/shellextensions.h"
#include "gui/shell/supplierdialog.h"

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
    dialogs.add(DialogKind::GenerateFiles, GenerateFilesDialog::factory());
    dialogs.add<PdfDeclarationDialog>(DialogKind::PdfDeclaration);
    dialogs.add(DialogKind::VerifyLodgement,
                [](const DialogContext& context, QWidget* parent, const QVariant& argument) {
                    return std::unique_ptr<QDialog>(std::make_unique<VerifyLodgementDialog>(
                        context, argument.value<VerifiedLodgementFile>(), parent));
                });

    // The payer list, add, edit and report payer dialogs, and the check of the report's payer
    // against the payer list that runs after a report has been opened.
    PayerDialogs::install(extensions);
}
