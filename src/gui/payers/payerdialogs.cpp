/*
 * Registers the payer dialogs and the report-payer check with the shell. Every factory captures
 * one shared_ptr to a SharedPayerList, so each dialog opened during the run uses the same list,
 * and the list lives as long as the factories do. checkReportPayer can also be called directly
 * with any list.
 */
#include "gui/payers/payerdialogs.h"

#include "core/payers/reportpayercheck.h"
#include "gui/payers/payerentrydialog.h"
#include "gui/payers/payerlistdialog.h"
#include "gui/payers/reportpayerdialog.h"
#include "gui/payers/sharedpayerlist.h"
#include "gui/shell/prompter.h"
#include "gui/shell/shellextensions.h"

#include <memory>

namespace PayerDialogs {

void install(ShellExtensions& extensions)
{
    // Owned by the factories, which live as long as the program's dialog registry.
    auto payers = std::make_shared<SharedPayerList>();
    DialogRegistry& dialogs = extensions.dialogs;
    // Report payer is built by the registry's default factory; the other dialogs need the shared
    // list, so they are given lambdas.
    dialogs.add<ReportPayerDialog>(DialogKind::ReportPayer);
    dialogs.add(DialogKind::PayerList,
                [payers](const DialogContext& context, QWidget* parent, const QVariant&) {
                    return std::unique_ptr<QDialog>(
                        std::make_unique<PayerListDialog>(context, *payers, parent));
                });
    dialogs.add(DialogKind::AddPayer,
                [payers](const DialogContext& context, QWidget* parent, const QVariant&) {
                    return std::unique_ptr<QDialog>(
                        std::make_unique<PayerEntryDialog>(context, *payers, parent));
                });
    dialogs.add(DialogKind::EditPayer,
                [payers](const DialogContext& context, QWidget* parent, const QVariant& key) {
                    // The value passed when opening the dialog is read as the key of the payer to
                    // edit.
                    return std::unique_ptr<QDialog>(std::make_unique<PayerEntryDialog>(
                        context, *payers, key.toString(), parent));
                });
    extensions.reportPayerCheck = [payers](const DialogContext& context) {
        checkReportPayer(context, *payers);
    };
}

void checkReportPayer(const DialogContext& context, SharedPayerList& payers)
{
    // The check reads the payer list as it is on disk now and updates the report; the document is
    // told of the change before any message is shown, and each message of the check is shown in
    // order as information.
    const ReportPayerCheck check =
        CheckReportPayer(context.document.report(), payers.live(context));
    context.document.notifyChanged();
    for (const QString& message : check.messages)
        context.prompter.message(message, Prompter::Icon::Information);
}

} // namespace PayerDialogs
