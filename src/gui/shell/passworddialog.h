#pragma once

#include "gui/shell/prompter.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

// Asks for a report's password: one field to open a sealed report, or on Save As the box
// "Protect with a password" with the password entered twice. OK is taken only when the new
// password passes the rules of SealedReport; the reason shows in the dialog.
class PasswordDialog final : public QDialog {
    Q_OBJECT

public:
    PasswordDialog(const Prompter::PasswordRequest& request, QWidget* parent = nullptr);

    Prompter::PasswordAnswer answer() const;
    void accept() override;

private:
    void updateFields();

    Prompter::PasswordRequest m_request;
    QCheckBox* m_protect = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_repeated = nullptr;
    QLabel* m_problem = nullptr;
};
