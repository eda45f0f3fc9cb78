#include "lodgement/generatefilesdialog.h"
#include "lodgement/verifylodgementdialog.h"
#include "payees/addpayeechooser.h"
#include "payees/datareviewdialog.h"
#include "payees/payeedetailsdialog.h"
#include "payees/payeelistdialog.h"
#include "payees/spreadsheetimportdialog.h"
#include "payers/payerdialogs.h"
#include "pdf/pdfdeclarationdialog.h"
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
    dialogs.add(DialogKind::SpreadsheetImport,
                [](const DialogContext& context, QWidget* parent, const QVariant& argument) {
                    return std::unique_ptr<QDialog>(std::make_unique<SpreadsheetImportDialog>(
                        context, argument.value<SpreadsheetImportRequest>(), parent));
                });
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
