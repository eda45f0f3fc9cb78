#pragma once

#include "gui/shell/dialogcontext.h"
#include "gui/shell/filecommands.h"

#include <QMainWindow>
#include <memory>

class LodgementFileCommands;
class QAction;
class QMenu;
class ReportDocument;
class UpdateChecker;
class WorkflowView;

// The program's window: the workflow form in the middle, the File and Help menus, a toolbar
// and a status bar. Every step opens its dialog through the dialog opener; a step whose
// dialog is not part of the program is disabled. The form shows the report again whenever its
// document says it changed.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(const DialogContext& context, ReportDocument& document, ReportOpenedHook payerCheck,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    const ReportDocument& document() const { return m_document; }

    void openRecentFile(const QString& path);
    // The window's update check: it answers while the window goes on working.
    UpdateChecker& updates() { return *m_updates; }

    // The smallest size the user may give the window, by the screen's resolution.
    static QSize minimumSizeFor(int dotsPerInchX, int dotsPerInchY, int screenHeight);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Shows the report as it now stands: the form, the steps' buttons and the caption.
    void refresh();
    // Opens a step's dialog (the payer must be chosen before the date).
    void openStep(DialogKind kind);
    void checkForUpdate();
    void buildMenus();
    void addLodgementFileActions(QMenu* file);
    void buildToolBar();
    void addRemovePasswordCommand(QMenu* file);
    void connectForm();
    void updateRecentFiles();
    void applyMinimumSize();
    void fitToForm();
    // Takes the texts of the date and file-reference boxes back into the report.
    void copyBackBoxes();
    void runFileCommand(void (FileCommands::*command)());
    void openDialog(DialogKind kind);

    DialogContext m_context;
    ReportDocument& m_document;
    FileCommands m_files;
    std::unique_ptr<LodgementFileCommands> m_lodgementFiles;
    WorkflowView* m_view;
    QMenu* m_recentMenu = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_preferencesAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_checkUpdateAction = nullptr;
    QAction* m_downloadAction = nullptr;
    QAction* m_websiteAction = nullptr;
    QAction* m_aboutAction = nullptr;
    std::unique_ptr<UpdateChecker> m_updates;
    bool m_followsScreen = false;
};
