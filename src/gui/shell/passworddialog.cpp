/*
 * Builds and checks the password dialog. The constructor lays out either the open form (a label
 * naming the file and one field) or the Save As form (the protect box, two fields, and a hint when
 * the report already has a password), chosen by the request's kind. m_protect and m_repeated stay
 * null in the open form, and updateFields, answer and accept tell the two forms apart by that.
 * accept checks the fields before closing; answer reads them afterwards.
 */
#include "gui/shell/passworddialog.h"

#include "core/model/sealedreport.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLineEdit* passwordEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Password echo mode hides what is typed.
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

PasswordDialog::PasswordDialog(const Prompter::PasswordRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request)
{
    using Kind = Prompter::PasswordRequest::Kind;
    const bool choosing = request.kind == Kind::Choose;
    setWindowTitle(choosing ? u"Parvane - Save As"_s : u"Parvane - Password"_s);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_password = passwordEdit(u"passwordEdit"_s, this);
    if (choosing) {
        m_protect = new QCheckBox(u"&Protect with a password"_s, this);
        m_protect->setObjectName(u"protectCheck"_s);
        m_protect->setChecked(request.protectedNow);
        m_protect->setToolTip(u"Tick to seal the report so that it opens only with the password"_s);
        layout->addWidget(m_protect);
        m_repeated = passwordEdit(u"repeatedEdit"_s, this);
        form->addRow(u"Pass&word:"_s, m_password);
        form->addRow(u"Enter it &again:"_s, m_repeated);
        layout->addLayout(form);
        if (request.protectedNow)
            layout->addWidget(
                new QLabel(u"Leave both fields empty to keep the current password."_s, this));
        connect(m_protect, &QCheckBox::toggled, this, &PasswordDialog::updateFields);
    } else {
        layout->addWidget(new QLabel(
            u"%1 is protected with a password."_s.arg(request.fileName.toHtmlEscaped()), this));
        form->addRow(u"Pass&word:"_s, m_password);
        layout->addLayout(form);
    }
    m_problem = new QLabel(this);
    m_problem->setObjectName(u"problemLabel"_s);
    m_problem->setStyleSheet(u"color: #b00020"_s);
    // Stays hidden until accept finds a problem.
    m_problem->hide();
    layout->addWidget(m_problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PasswordDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PasswordDialog::reject);
    layout->addWidget(buttons);
    // Run once here so the fields start enabled or disabled to match the box's first tick.
    updateFields();
}

void PasswordDialog::updateFields()
{
    // The open form has no box, so its field is always enabled.
    const bool enabled = m_protect == nullptr || m_protect->isChecked();
    m_password->setEnabled(enabled);
    if (m_repeated != nullptr)
        m_repeated->setEnabled(enabled);
}

Prompter::PasswordAnswer PasswordDialog::answer() const
{
    // In the open form protect is always true; on Save As an empty password with protect on means
    // keep the current one, as accept lets through.
    return {m_protect == nullptr || m_protect->isChecked(), m_password->text()};
}

void PasswordDialog::accept()
{
    QString problem;
    if (m_protect == nullptr) {
        if (m_password->text().isEmpty())
            problem = SealedReport::NoPasswordMessage;
    } else if (m_protect->isChecked()) {
        // Example: the report is sealed and both fields are left empty, so no rule is checked and
        // answer gives protect true with an empty password.
        const bool keepCurrent =
            m_request.protectedNow && m_password->text().isEmpty() && m_repeated->text().isEmpty();
        if (!keepCurrent)
            problem = SealedReport::newPasswordProblem(m_password->text(), m_repeated->text());
    }
    // An unticked box skips every check, so the user can always save without a password.
    if (!problem.isEmpty()) {
        m_problem->setText(problem);
        m_problem->show();
        // The dialog stays open with the reason shown, so the user can correct the fields.
        return;
    }
    QDialog::accept();
}
