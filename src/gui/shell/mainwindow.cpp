/*
 * The main window shows the report's workflow form in a scroll area, with File and Help menus and
 * a toolbar that reuses some of the menu actions. Menu commands go to the file commands, the
 * lodgement-file commands, dialogs opened through the DialogContext, help, and the update checker.
 * Every change to the ReportDocument arrives through its changed signal at refresh, which redraws
 * the form and re-enables buttons from the workflow status. Before a step dialog opens,
 * copyBackBoxes writes the form's editable boxes into the report, and the window's minimum size
 * follows the DPI and height of the screen it is on.
 */
#include "gui/shell/mainwindow.h"

#include "core/model/workflowstatus.h"
#include "core/settings/settingsstore.h"
#include "gui/lodgement/lodgementfilecommands.h"
#include "gui/shell/dialoglook.h"
#include "gui/shell/helptopics.h"
#include "gui/shell/productinfo.h"
#include "gui/shell/prompter.h"
#include "gui/shell/reportdocument.h"
#include "gui/shell/updatechecker.h"
#include "gui/shell/weblinks.h"
#include "gui/shell/workflowview.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// These step buttons open through openStep, which copies the form's boxes back first; the
// declaration button is wired separately because it skips that copy.
constexpr DialogKind FormDialogs[] = {
    DialogKind::ReportPayer,   DialogKind::ChooseDate,       DialogKind::PayeeList,
    DialogKind::Supplier,      DialogKind::FileReference,    DialogKind::DataReview,
    DialogKind::GenerateFiles, DialogKind::OutlineOfProcess,
};

// The default empty key sequence leaves the action without a shortcut.
QAction* makeAction(QMenu* menu, const QString& text, const QString& statusTip,
                    const QString& objectName, QKeySequence shortcut = {})
{
    QAction* action = menu->addAction(text);
    action->setStatusTip(statusTip);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

MainWindow::MainWindow(const DialogContext& context, ReportDocument& document,
                       ReportOpenedHook payerCheck, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_document(document),
      m_files(context, document, payerCheck),
      m_lodgementFiles(std::make_unique<LodgementFileCommands>(context, document, m_files,
                                                               std::move(payerCheck))),
      m_view(new WorkflowView),
      m_updates(std::make_unique<UpdateChecker>(context.product, context.prompter))
{
    setObjectName(u"mainWindow"_s);
    setWindowIcon(DialogLook::applicationIcon());
    // Minimise but no maximise: the form has one natural size.
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint) & ~Qt::WindowMaximizeButtonHint);

    auto* scroller = new QScrollArea;
    scroller->setObjectName(u"formScrollArea"_s);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(m_view);
    setCentralWidget(scroller);

    // Menus must be built before the toolbar, which gives icons to and reuses the actions created
    // there.
    buildMenus();
    buildToolBar();
    statusBar()->showMessage(u"Ready"_s);
    connectForm();
    // The one place the form catches up with the report: whatever changes it, it tells here.
    connect(&m_document, &ReportDocument::changed, this, &MainWindow::refresh);
    // One refresh fills the form before sizing, and the minimum is set before fitToForm so that
    // the initial size can grow to it.
    refresh();
    applyMinimumSize();
    fitToForm();
}

// The window starts just large enough for the whole form (and never below its minimum).
void MainWindow::fitToForm()
{
    // Example: a 700-pixel-tall form with a 25-pixel menu bar, a 22-pixel status bar and one
    // 30-pixel toolbar gives a height of 777 before the minimum is applied.
    const QSize form = m_view->sizeHint();
    int chrome = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    for (const QToolBar* bar : findChildren<QToolBar*>())
        chrome += bar->sizeHint().height();
    resize(QSize(form.width(), form.height() + chrome).expandedTo(minimumSize()));
}

MainWindow::~MainWindow() = default;

// The minimum size is the screen's: it is worked out again when the window moves to another
// screen.
void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The native window handle exists only once shown, so the screen signal is connected on the
    // first show that has one, and the flag stops it being connected twice.
    if (m_followsScreen || windowHandle() == nullptr)
        return;
    m_followsScreen = true;
    connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::applyMinimumSize);
    applyMinimumSize();
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(u"&File"_s);
    file->setObjectName(u"fileMenu"_s);
    m_newAction = makeAction(file, u"&New"_s, u"Create a new Report"_s, u"newAction"_s,
                             QKeySequence(Qt::CTRL | Qt::Key_N));
    m_openAction = makeAction(file, u"&Open..."_s, u"Open an existing Report"_s, u"openAction"_s,
                              QKeySequence(Qt::CTRL | Qt::Key_O));
    m_saveAction = makeAction(file, u"&Save"_s, u"Save this Report"_s, u"saveAction"_s,
                              QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveAsAction = makeAction(file, u"Save &As..."_s, u"Save this Report with a new name"_s,
                                u"saveAsAction"_s);
    // Adds a separator and the two lodgement-file actions after Save As.
    addLodgementFileActions(file);
    file->addSeparator();
    m_preferencesAction =
        makeAction(file, u"&Preferences"_s, u"Choose default folders and the update check"_s,
                   u"preferencesAction"_s);
    file->addSeparator();
    m_recentMenu = file->addMenu(u"Recent &Files"_s);
    m_recentMenu->setObjectName(u"recentFilesMenu"_s);
    file->addSeparator();
    m_exitAction = makeAction(file, u"E&xit"_s, u"Quit Parvane; prompts to save the Report"_s,
                              u"exitAction"_s);

    QMenu* help = menuBar()->addMenu(u"&Help"_s);
    help->setObjectName(u"helpMenu"_s);
    m_helpAction = makeAction(help, u"&Help"_s, u"Open the Parvane user guide"_s, u"helpAction"_s,
                              QKeySequence::HelpContents);
    // When the update check isn't built in, both update actions stay in the menu and keep their
    // handlers, but their tips point to the package manager.
    const bool updates = m_context.product.updateCheckBuiltIn();
    const QString packaged = u"Updates come with your system's package manager"_s;
    m_checkUpdateAction = makeAction(help, u"&Check For Update"_s,
                                     updates ? u"Check for a newer version of Parvane"_s : packaged,
                                     u"checkUpdateAction"_s);
    m_downloadAction =
        makeAction(help, u"&Download Update"_s,
                   updates ? u"Open the Parvane downloads page in browser window"_s : packaged,
                   u"downloadAction"_s);
    // Without a home page the tip says the guide is used instead.
    m_websiteAction = makeAction(help, u"&Visit Parvane Website"_s,
                                 m_context.product.homePage.isEmpty()
                                     ? u"Read about Parvane in the user guide"_s
                                     : u"Open the Parvane website in browser window"_s,
                                 u"websiteAction"_s);
    help->addSeparator();
    m_aboutAction =
        makeAction(help, u"&About Parvane..."_s,
                   u"Display program information and version number"_s, u"aboutAction"_s);

    connect(m_newAction, &QAction::triggered, this,
            [this] { runFileCommand(&FileCommands::newReport); });
    connect(m_openAction, &QAction::triggered, this,
            [this] { runFileCommand(&FileCommands::open); });
    // Whatever the save returns, the recent-files menu is rebuilt afterwards.
    connect(m_saveAction, &QAction::triggered, this, [this] {
        (void)m_files.save();
        updateRecentFiles();
    });
    connect(m_saveAsAction, &QAction::triggered, this, [this] {
        (void)m_files.saveAs();
        updateRecentFiles();
    });
    connect(m_preferencesAction, &QAction::triggered, this,
            [this] { openDialog(DialogKind::Preferences); });
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);
    connect(m_helpAction, &QAction::triggered, this,
            [this] { m_context.showHelp(QString::fromUtf16(HelpTopics::Contents), this); });
    connect(m_checkUpdateAction, &QAction::triggered, this, &MainWindow::checkForUpdate);
    connect(m_downloadAction, &QAction::triggered, this,
            [this] { WebLinks::openDownloadPage(m_context, this); });
    connect(m_websiteAction, &QAction::triggered, this,
            [this] { WebLinks::openHomePage(m_context, this); });
    connect(m_aboutAction, &QAction::triggered, this, [this] { openDialog(DialogKind::About); });
    // Run last so Save As and the lodgement actions already exist; the new action lands between
    // them.
    addRemovePasswordCommand(file);
    updateRecentFiles();
}

void MainWindow::addRemovePasswordCommand(QMenu* file)
{
    // Placed right after Save As, which is where a password is given.
    const QList<QAction*> actions = file->actions();
    // Example: with New, Open, Save, Save As, separator, Verify... Save As is at 3, so the action
    // is inserted before the separator at 4; a null target appends it at the end.
    const qsizetype after = actions.indexOf(m_saveAsAction) + 1;
    auto* action = new QAction(u"Remove Pass&word"_s, file);
    action->setObjectName(u"removePasswordAction"_s);
    action->setStatusTip(u"Save this Report without its password from now on"_s);
    file->insertAction(after < actions.size() ? actions[after] : nullptr, action);
    connect(action, &QAction::triggered, this, [this] { m_files.removePassword(); });
}

void MainWindow::buildToolBar()
{
    QToolBar* bar = addToolBar(u"Standard"_s);
    bar->setObjectName(u"standardToolBar"_s);
    bar->setMovable(true);
    bar->setIconSize(QSize(20, 20));
    m_newAction->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    m_openAction->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_saveAction->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_helpAction->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    m_aboutAction->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    bar->addAction(m_newAction);
    bar->addAction(m_openAction);
    bar->addAction(m_saveAction);
    bar->addSeparator();
    bar->addAction(m_helpAction);
    bar->addAction(m_aboutAction);
}

void MainWindow::connectForm()
{
    // Each lambda captures its own kind, so one connection per button opens the matching step.
    for (const DialogKind kind : FormDialogs)
        connect(m_view->buttonFor(kind), &QPushButton::clicked, this,
                [this, kind] { openStep(kind); });
    // The declaration dialog works on the payer only: no copy-back of the boxes first.
    connect(m_view->buttonFor(DialogKind::PdfDeclaration), &QPushButton::clicked, this,
            [this] { openDialog(DialogKind::PdfDeclaration); });
    connect(m_view->helpButton(), &QPushButton::clicked, this,
            [this] { m_context.showHelp(QString::fromUtf16(HelpTopics::MainWindow), this); });
}

void MainWindow::refresh()
{
    const WorkflowStatus status = WorkflowStatus::of(m_context.report);
    m_view->display(status);
    // Every button is enabled from canOpen first; Generate Files is then set again so its status
    // gate overrides the loop, and that order must stay.
    for (const DialogKind kind : FormDialogs)
        m_view->buttonFor(kind)->setEnabled(m_context.canOpen(kind));
    m_view->buttonFor(DialogKind::PdfDeclaration)
        ->setEnabled(m_context.canOpen(DialogKind::PdfDeclaration));
    m_view->buttonFor(DialogKind::GenerateFiles)
        ->setEnabled(status.generateEnabled && m_context.canOpen(DialogKind::GenerateFiles));
    m_preferencesAction->setEnabled(m_context.canOpen(DialogKind::Preferences));
    m_aboutAction->setEnabled(m_context.canOpen(DialogKind::About));
    setWindowTitle(m_document.windowTitle());
}

void MainWindow::copyBackBoxes()
{
    Report& report = m_document.report();
    bool changed = false;
    // Each box is written only when it differs, so opening a step with no edits leaves the
    // document unmodified.
    if (m_view->endDateText() != report.GetEndDate()) {
        report.SetEndDate(m_view->endDateText());
        changed = true;
    }
    if (m_view->fileReferenceText() != report.GetFileReference()) {
        report.SetFileReference(m_view->fileReferenceText());
        changed = true;
    }
    if (changed)
        m_document.setModified(true);
}

// Lodgement files made by any software: checked before upload, or brought back as a report.
void MainWindow::addLodgementFileActions(QMenu* file)
{
    file->addSeparator();
    QAction* verify = makeAction(file, u"&Verify Lodgement File..."_s,
                                 u"Check a TFNDEC file against the tax office's layout and rules"_s,
                                 u"verifyLodgementAction"_s);
    QAction* open = makeAction(file, u"Open &Lodgement File..."_s,
                               u"Rebuild a Report from a TFNDEC file"_s, u"openLodgementAction"_s);
    connect(verify, &QAction::triggered, this, [this] { m_lodgementFiles->verify(this); });
    connect(open, &QAction::triggered, this, [this] { m_lodgementFiles->open(); });
}

void MainWindow::openStep(DialogKind kind)
{
    copyBackBoxes();
    // The check reads the report after the copy-back; a date can't be chosen until a payer name is
    // set.
    if (kind == DialogKind::ChooseDate && m_context.report.GetPayerName().isEmpty()) {
        m_context.prompter.message(u"Please select a Payer first."_s, Prompter::Icon::Exclamation);
        return;
    }
    openDialog(kind);
}

void MainWindow::openDialog(DialogKind kind)
{
    // Kinds that can't open are ignored silently, and the dialog's result is discarded.
    if (m_context.canOpen(kind))
        (void)m_context.open(kind, this);
}

// Calls the given FileCommands member on m_files, then rebuilds the recent menu since new, open
// and similar commands can change the list.
void MainWindow::runFileCommand(void (FileCommands::*command)())
{
    (m_files.*command)();
    updateRecentFiles();
}

void MainWindow::openRecentFile(const QString& path)
{
    m_files.openRecent(path);
    updateRecentFiles();
}

void MainWindow::checkForUpdate()
{
    m_updates->start(UpdateChecker::Confirm::Menu);
}

void MainWindow::updateRecentFiles()
{
    m_recentMenu->clear();
    const QStringList paths = m_context.settings.recentFiles();
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        QString name = QFileInfo(path).fileName();
        // Ampersands in file names are doubled so they show literally; the entries are numbered
        // from 1, giving each one an access key.
        name.replace(u"&"_s, u"&&"_s);
        QAction* action = m_recentMenu->addAction(u"&%1 %2"_s.arg(i + 1).arg(name));
        action->setStatusTip(QDir::toNativeSeparators(path));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setData(path);
        // The path is captured by value, so each action opens its own file even after the list is
        // rebuilt.
        connect(action, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    if (paths.isEmpty()) {
        // An empty list shows one disabled placeholder.
        QAction* none = m_recentMenu->addAction(u"(none)"_s);
        none->setEnabled(false);
    }
}

QSize MainWindow::minimumSizeFor(int dotsPerInchX, int dotsPerInchY, int screenHeight)
{
    // The height cap is 90% of the screen height scaled to 96 DPI: 1080 pixels at 144 DPI gives
    // 1080*96/144 = 720, then 648. The 64-bit product keeps the multiply from overflowing; a DPI
    // of zero or less uses 90% of the raw height.
    const int limit = dotsPerInchY > 0 ? int(qint64(screenHeight) * 96 / dotsPerInchY * 9 / 10)
                                       : screenHeight * 9 / 10;
    // The width and height cap depend on the exact horizontal DPI; any other value gets 355 and
    // 1080. Example: 96 DPI on a 1080-pixel screen gives a limit of 972, so the minimum is 355 by
    // 780.
    switch (dotsPerInchX) {
    case 96:
        return {355, std::min(780, limit)};
    case 120:
        return {360, std::min(950, limit)};
    case 144:
        return {365, std::min(1080, limit)};
    case 196:
        return {370, std::min(1080, limit)};
    default:
        return {355, std::min(1080, limit)};
    }
}

void MainWindow::applyMinimumSize()
{
    const QScreen* shown = screen();
    // Without a screen the minimum size is left as it is.
    if (!shown)
        return;
    setMinimumSize(minimumSizeFor(qRound(shown->logicalDotsPerInchX()),
                                  qRound(shown->logicalDotsPerInchY()),
                                  shown->geometry().height()));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open when confirmClose declines, for example when the
    // user cancels a save prompt.
    if (m_files.confirmClose())
        event->accept();
    else
        event->ignore();
}
