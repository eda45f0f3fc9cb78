#pragma once

#include "core/validation/payeeentry.h"
#include "core/validation/payeefield.h"
#include "core/validation/payeesave.h"
#include "gui/controls/scrolldialog.h"
#include "gui/shell/dialogcontext.h"

#include <memory>
#include <optional>

class ErrorMarker;
class QVariant;
struct ScreenCheck;

namespace Ui {
class PayeeDetailsDialog;
}

// Whether the dialog adds a payee or corrects one the report has.
enum class PayeeDialogMode { NewPayee, EditPayee };

// "Parvane - Payee Details": one payee's TFN declaration, entered by hand or corrected. Save
// checks every field with the payee rule book, marks the faulty ones with "E" and "W", and
// stores the payee as Checked = "Yes" only when nothing is left to fix (warnings may be
// accepted with "Ignore Warnings"). PDF saves the same way and then writes the declaration,
// filled in from the screen, to a PDF of the clerk's choosing; the dialog stays open.
//
// Accepted when it stored the payee (by Save, or by a PDF before Close), rejected otherwise.
class PayeeDetailsDialog final : public ScrollDialog {
    Q_OBJECT

public:
    // A new payee when payeeId is empty; otherwise that payee of the report, for editing.
    PayeeDetailsDialog(const DialogContext& context, std::optional<int> payeeId,
                       QWidget* parent = nullptr);
    ~PayeeDetailsDialog() override;

    // For the dialog registry: the argument is the ID of the payee to edit, or nothing for a
    // new payee.
    static std::unique_ptr<QDialog> create(const DialogContext& context, QWidget* parent,
                                           const QVariant& argument);

    // Close, Escape and the window's close box: nothing more is stored.
    void reject() override;

private:
    // The buttons. save() is true when the payee was stored (the dialog then closes).
    bool save();
    void saveToPdf();

    // What the controls hold, as the rule book reads it.
    PayeeEntry entry() const;
    void display(const PayeeEntry& entry);

    // The marker of a kind beside a field. Surname, the given and previous names, Date of
    // Birth and the threshold answer have an "E" and a "W" marker of their own; the others
    // one marker for whichever they can show. None for the signature box, which cannot be
    // wrong.
    ErrorMarker* marker(PayeeField field, MarkerKind kind = MarkerKind::Error) const;
    // The input a marker stands beside (for a Yes/No answer, the ticked button or "Yes").
    QWidget* fieldWidget(PayeeField field) const;

    // The tallest the window may open: nine tenths of the screen's usable height.
    static int heightLimit(int screenHeight) { return screenHeight * 9 / 10; }

    void fillItemLists();
    void nameAnswers();
    void setUpNewPayee();
    void setUpEditPayee(int payeeId);
    void switchToEditing(int payeeId);
    void showCheck(const ScreenCheck& check);
    // Save or the save PDF starts: the ID the payee was stored under, if it was.
    std::optional<int> store(SaveButton button);
    void limitHeight();

    DialogContext m_context;
    std::unique_ptr<Ui::PayeeDetailsDialog> m_ui;
    PayeeDialogMode m_mode = PayeeDialogMode::NewPayee;
    int m_payeeId = 0;
    // A Save or PDF stored the payee during this run of the dialog.
    bool m_storedOnce = false;
};
