#pragma once

#include "core/settings/settingskeys.h"
#include "gui/shell/dialogcontext.h"

#include <QDialog>
#include <memory>

class QLineEdit;

namespace Ui {
class PreferencesDialog;
}

// "Parvane - Preferences": the four working folders and the update check at start-up. A folder
// is taken only once the program has proved it can create a file there; a folder chosen with
// Browse serves the rest of the run at once, and Save also keeps the choices for later runs.
class PreferencesDialog final : public QDialog {
    Q_OBJECT

public:
    PreferencesDialog(const DialogContext& context, QWidget* parent = nullptr);
    ~PreferencesDialog() override;

    // Save: tests every folder not yet proved writable, writes the settings and closes.
    void accept() override;

    // The folders in the order of the dialog, with Browse 1 to 4.
    static constexpr SettingsKey Folders[] = {
        SettingsKey::PathSavedReports, SettingsKey::PathSavedN01Files,
        SettingsKey::PathPayerListFile, SettingsKey::PathPayeePdfFiles};

private:
    void browse(int index);
    void showUpdatesComeWithPackages();
    void toggleCheckUpdates();
    QLineEdit* folderEdit(int index) const;

    DialogContext m_context;
    std::unique_ptr<Ui::PreferencesDialog> m_ui;
};
