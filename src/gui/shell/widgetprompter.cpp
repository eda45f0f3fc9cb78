/*
 * Implements the prompter with Qt widgets: each request runs a modal QMessageBox, QFileDialog or
 * PasswordDialog and maps its result back to the prompter's types. The three file requests share
 * runFileDialog and differ only in accept mode and file mode; the single-file ones keep the first
 * selected path. A cancelled dialog gives an empty string, an empty list or no password answer.
 */
#include "gui/shell/widgetprompter.h"

#include "gui/shell/passworddialog.h"
#include "gui/shell/productinfo.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QWidget* activeParent()
{
    // With neither a modal widget nor an active window, nullptr comes back and the dialog has no
    // parent.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QMessageBox::Icon boxIcon(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Icon::Information:
        return QMessageBox::Information;
    case Prompter::Icon::Exclamation:
        return QMessageBox::Warning;
    case Prompter::Icon::Error:
        return QMessageBox::Critical;
    case Prompter::Icon::Question:
        return QMessageBox::Question;
    // None, and any value outside the enumeration, gives a box without an icon.
    case Prompter::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(Prompter::Buttons buttons)
{
    switch (buttons) {
    case Prompter::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Prompter::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Prompter::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Prompter::Buttons::Ok:
        // Ok, and any unlisted value, gives a box with only an Ok button.
        break;
    }
    return QMessageBox::Ok;
}

// The messages were written for boxes that break lines only where the text says so; the
// "\r\n" pairs some of them carry would otherwise show as two line breaks.
QString displayText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

QFileDialog::Options fileOptions(const Prompter::FileRequest& request)
{
    QFileDialog::Options options;
    // Qt's save dialog asks before overwriting by default; this option turns that question off
    // when the request does not want it.
    if (!request.confirmOverwrite)
        options |= QFileDialog::DontConfirmOverwrite;
    return options;
}

QString startPath(const Prompter::FileRequest& request)
{
    // Example: folder "C:/Data" with name "report.txt" gives "C:/Data/report.txt"; with no name,
    // the folder alone is returned.
    if (request.proposedName.isEmpty())
        return request.startFolder;
    return QDir(request.startFolder).filePath(request.proposedName);
}

QStringList runFileDialog(const Prompter::FileRequest& request, QFileDialog::AcceptMode accept,
                          QFileDialog::FileMode mode)
{
    QFileDialog dialog(activeParent());
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    dialog.setWindowTitle(request.title);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOptions(fileOptions(request));
    // selectFile then gets the full path from startPath, so the proposed name is selected inside
    // the start folder.
    dialog.setDirectory(request.startFolder);
    if (!request.proposedName.isEmpty())
        dialog.selectFile(startPath(request));
    // Any rejection, such as Cancel or closing the window, gives an empty list, which the callers
    // read as no choice.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

Prompter::Answer WidgetPrompter::message(const QString& text, Icon icon, Buttons buttons)
{
    QMessageBox box(boxIcon(icon), ProductInfo::applicationTitle(), displayText(text),
                    boxButtons(buttons), activeParent());
    // Plain text keeps characters in a message that look like markup from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    // Any other button, Cancel included, is reported as Cancel.
    default:
        return Answer::Cancel;
    }
}

QString WidgetPrompter::saveFileName(const FileRequest& request)
{
    const QStringList chosen =
        runFileDialog(request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    return chosen.isEmpty() ? QString() : chosen.constFirst();
}

QString WidgetPrompter::openFileName(const FileRequest& request)
{
    const QStringList chosen =
        runFileDialog(request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    return chosen.isEmpty() ? QString() : chosen.constFirst();
}

QStringList WidgetPrompter::openFileNames(const FileRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

QString WidgetPrompter::folder(const QString& title, const QString& startFolder)
{
    // Unlike the file requests, this uses the static helper, which returns an empty string when
    // cancelled.
    return QFileDialog::getExistingDirectory(activeParent(), title, startFolder,
                                             QFileDialog::ShowDirsOnly);
}

bool WidgetPrompter::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void WidgetPrompter::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

std::optional<Prompter::PasswordAnswer> WidgetPrompter::password(const PasswordRequest& request)
{
    PasswordDialog dialog(request, activeParent());
    // A rejected dialog gives std::nullopt, so callers can tell a cancel from an empty password.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}
