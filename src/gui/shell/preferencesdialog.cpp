/*
 * Runs the Preferences dialog over the session settings. The constructor fills the four folder
 * edits and the update box from the session; each Browse button calls browse with its index, which
 * selects the same position in Folders, Texts and folderEdit, so the three must keep one order.
 * browse writes the chosen folder into the session at once and marks it verified, so accept later
 * probes only the folders never checked before persisting the keys. The update box writes the
 * session on each click through toggleCheckUpdates, not on Save.
 */
#include "gui/shell/preferencesdialog.h"

#include "core/io/writeprobe.h"
#include "gui/shell/dialoglook.h"
#include "gui/shell/productinfo.h"
#include "gui/shell/prompter.h"
#include "gui/shell/sessionsettings.h"
#include "ui_preferencesdialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

struct FolderTexts {
    const char16_t* browseTitle;
    const char16_t* saveName; // how Save's message names the folder
};

// Indexed like Folders: the chooser's title and the name Save's message gives the folder.
constexpr FolderTexts Texts[] = {
    {u"Please select a folder for storing Report files :", u"Report"},
    {u"Please select a folder for storing TFNDEC.N01 files:", u"TFNDEC.N01"},
    {u"Please select a folder for storing PayerList file:", u"PayerList"},
    {u"Please select a folder for storing Payee completed PDF Declarations:",
     u"Payee completed PDFs"},
};

// The system refused access (as opposed to any other reason the file could not be made).
bool accessDenied(const QString& folder)
{
    const QFileInfo info(folder);
    // True only for a folder that exists and is not writable; a missing path or a plain file gives
    // false.
    return info.exists() && info.isDir() && !info.isWritable();
}

QString sorry(const QString& folder)
{
    // Picks the message's prefix: the first text when accessDenied holds, the second for any other
    // reason the probe failed.
    return accessDenied(folder) ? u"Sorry1"_s : u"Sorry3"_s;
}

} // namespace

PreferencesDialog::PreferencesDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::PreferencesDialog>())
{
    m_ui->setupUi(this);
    DialogLook::setUp(this, context, m_ui->helpButton);
    DialogLook::setHeading(m_ui->headingLabel);

    // Four is the size of Folders; paths are shown with native separators while the session keeps
    // the form browse stores.
    for (int i = 0; i < 4; ++i)
        folderEdit(i)->setText(QDir::toNativeSeparators(context.session.value(Folders[i])));
    const QString checkUpdates = context.session.value(SettingsKey::CheckUpdates);
    // Ticked when the stored value is "2" or nothing is stored yet, the same rule
    // toggleCheckUpdates reads; "1" leaves it unticked.
    m_ui->checkUpdatesCheck->setChecked(checkUpdates == u"2"_s || checkUpdates.isEmpty());
    // Runs after setChecked so that, without a built-in check, the box shows off whatever the
    // stored value is.
    if (!context.product.updateCheckBuiltIn())
        showUpdatesComeWithPackages();

    connect(m_ui->reportBrowseButton, &QPushButton::clicked, this, [this] { browse(0); });
    connect(m_ui->lodgementBrowseButton, &QPushButton::clicked, this, [this] { browse(1); });
    connect(m_ui->payerListBrowseButton, &QPushButton::clicked, this, [this] { browse(2); });
    connect(m_ui->payeePdfBrowseButton, &QPushButton::clicked, this, [this] { browse(3); });
    connect(m_ui->checkUpdatesCheck, &QCheckBox::clicked, this,
            &PreferencesDialog::toggleCheckUpdates);
    // Kept private: whether lists show whole TFNs; written only by Save.
    m_ui->showTfnsCheck->setChecked(context.session.showTfnsInLists());
    connect(m_ui->saveButton, &QPushButton::clicked, this, &PreferencesDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &PreferencesDialog::reject);
}

PreferencesDialog::~PreferencesDialog() = default;

QLineEdit* PreferencesDialog::folderEdit(int index) const
{
    QLineEdit* const edits[] = {m_ui->reportFolderEdit, m_ui->lodgementFolderEdit,
                                m_ui->payerListFolderEdit, m_ui->payeePdfFolderEdit};
    // The index must be 0 to 3, in the order of Folders.
    return edits[index];
}

void PreferencesDialog::browse(int index)
{
    SessionSettings& session = m_context.session;
    Prompter& prompter = m_context.prompter;
    const bool payerList = Folders[index] == SettingsKey::PathPayerListFile;
    // The warning appears only when Set1 holds "1"; No and Cancel both stop before the folder
    // chooser opens.
    if (payerList && session.value(SettingsKey::Set1) == u"1"_s) {
        const auto answer = prompter.message(
            u"Before changing the Payer List location, you should export your existing Payer "
            u"List. \n\nThis will allow you to later import all the Payers into another Payer "
            u"List file. \n\nDo you want to proceed with changing the Payer List location?"_s,
            Prompter::Icon::Question, Prompter::Buttons::YesNoCancel);
        if (answer != Prompter::Answer::Yes)
            return;
    }

    const QString chosen = prompter.folder(QString::fromUtf16(Texts[index].browseTitle),
                                           session.value(Folders[index]));
    // An empty answer means the chooser was cancelled; nothing changes.
    if (chosen.isEmpty())
        return;
    // cleanPath turns separators to slashes and drops doubled and trailing ones, e.g.
    // "C:\Data\\Reports\" becomes "C:/Data/Reports".
    const QString folder = QDir::cleanPath(chosen);
    if (!WriteProbe::canWrite(folder)) {
        prompter.message(sorry(folder) +
                             u" - you do not seem to have write access to this \nfolder, please "
                             u"try a different location."_s,
                         Prompter::Icon::Exclamation);
        return;
    }
    // Only a notice: finding the payer list file there changes nothing else in this method.
    if (payerList && QFileInfo::exists(QDir(folder).filePath(u"LiveTFNPayerList.mpl"_s)))
        prompter.message(u"Parvane will use the existing Payer List file located in this folder."_s,
                         Prompter::Icon::Information);

    // The folder serves the rest of this run even if the dialog is cancelled.
    session.setVerified(Folders[index]);
    session.setValue(Folders[index], folder);
    folderEdit(index)->setText(QDir::toNativeSeparators(folder));
    // Set becomes "1" only when the Payer List or the payee PDF folder was changed this way.
    if (payerList || Folders[index] == SettingsKey::PathPayeePdfFiles)
        session.setValue(SettingsKey::Set, u"1"_s);
}

// A build without a release feed never checks: the box is shown off and disabled, with a note
// that says where updates come from. The stored setting is left as it is.
void PreferencesDialog::showUpdatesComeWithPackages()
{
    QCheckBox* box = m_ui->checkUpdatesCheck;
    box->setChecked(false);
    box->setEnabled(false);
    // Created without a parent; insertWidget below gives it one.
    auto* note = new QLabel(u"Updates come with your system's package manager."_s);
    note->setObjectName(u"updatesNoteLabel"_s);
    note->setWordWrap(true);
    box->setAccessibleDescription(note->text());
    // Looks through every box layout in the dialog for the one holding the box and puts the note
    // right after it, stopping at the first match.
    for (QBoxLayout* layout : findChildren<QBoxLayout*>()) {
        const int at = layout->indexOf(box);
        if (at >= 0) {
            layout->insertWidget(at + 1, note);
            return;
        }
    }
}

void PreferencesDialog::toggleCheckUpdates()
{
    const QString value = m_context.session.value(SettingsKey::CheckUpdates);
    // Cycles the stored value: empty or "2" becomes "1", "1" becomes "2", and any other value is
    // left as it is. It hangs on clicked, which setChecked does not emit, so filling the box in
    // the constructor writes nothing.
    if (value == u"2"_s || value.isEmpty())
        m_context.session.setValue(SettingsKey::CheckUpdates, u"1"_s);
    else if (value == u"1"_s)
        m_context.session.setValue(SettingsKey::CheckUpdates, u"2"_s);
}

void PreferencesDialog::accept()
{
    SessionSettings& session = m_context.session;
    // Every Save stores Set as "1", whatever changed.
    session.setValue(SettingsKey::Set, u"1"_s);
    for (int i = 0; i < 4; ++i) {
        // Folders verified by browse or by an earlier Save are not probed again.
        if (session.isVerified(Folders[i]))
            continue;
        const QString folder = session.value(Folders[i]);
        // The first folder that fails stops Save and keeps the dialog open; folders before it stay
        // marked verified. The message names the button by position, e.g. index 1 asks for Browse
        // 2.
        if (!WriteProbe::canWrite(folder)) {
            m_context.prompter.message(
                sorry(folder) + u" - you do not seem to have write access to the "_s +
                    QString::fromUtf16(Texts[i].saveName) +
                    u" folder, Click Browse %1 to select a different location."_s.arg(i + 1),
                Prompter::Icon::Exclamation);
            return;
        }
        session.setVerified(Folders[i]);
    }
    session.persist({SettingsKey::PathSavedReports, SettingsKey::PathSavedN01Files,
                     SettingsKey::PathPayerListFile, SettingsKey::PathPayeePdfFiles,
                     SettingsKey::CheckUpdates, SettingsKey::Set});
    // The show-TFNs choice reaches the session only here, so Cancel leaves the running setting
    // unchanged.
    session.setValue(SettingsKey::ShowTfnsInLists,
                     m_ui->showTfnsCheck->isChecked() ? u"1"_s : u"0"_s);
    // Persisted on its own, after the folder and update keys have been written.
    session.persist({SettingsKey::ShowTfnsInLists});
    QDialog::accept();
}
