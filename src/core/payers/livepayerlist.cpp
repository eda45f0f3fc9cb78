#include "core/payers/livepayerlist.h"

#include "core/io/atomicfile.h"
#include "core/io/writeprobe.h"
#include "core/payers/payerlistfile.h"
#include "core/payers/payermessages.h"
#include "core/settings/settingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>

namespace {

// Copies the damaged live file to a new name beside it, never over an existing file. A file
// that cannot even be read is moved there instead: the save is about to replace it.
Status keepDamagedFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    const QFileInfo live(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString suffix = attempt == 0 ? QString() : QStringLiteral("-%1").arg(attempt);
        const QString copy =
            live.dir().filePath(QStringLiteral("%1-damaged-%2%3.%4")
                                    .arg(live.completeBaseName(), stamp, suffix, live.suffix()));
        if (QFileInfo::exists(copy))
            continue;
        // Copied through the atomic writer, so the copy is readable by its owner only; a file
        // that cannot be read is moved aside instead.
        QFile damaged(path);
        const bool copied =
            damaged.open(QIODevice::ReadOnly) && AtomicFile::write(copy, damaged.readAll()).ok();
        if (copied || QFile::rename(path, copy))
            return {};
        break;
    }
    return Failure{PayerMessages::SaveFailed,
                   QStringLiteral("%1: could not keep a copy of the damaged file")
                       .arg(QDir::toNativeSeparators(path))};
}

Failure withPath(Failure failure, const QString& path)
{
    failure.detail = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), failure.detail);
    return failure;
}

QString systemReason(const QString& path, const QFile& file)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
}

} // namespace

LivePayerList::LivePayerList(SettingsStore& settings)
    : m_settings(&settings), m_folderFromSettings(true)
{
}

LivePayerList::LivePayerList(QString folder, SettingsStore* settings)
    : m_settings(settings), m_folder(std::move(folder))
{
}

QString LivePayerList::folder() const
{
    return m_folderFromSettings ? m_settings->value(SettingsKey::PathPayerListFile) : m_folder;
}

QString LivePayerList::filePath() const
{
    return PayerListFile::livePath(folder());
}

Status LivePayerList::load(PayerListLoadCaller caller)
{
    const QString path = filePath();
    QFile file(path);
    // No file yet is the normal state before the first payer is added, and is not reported.
    // A file that is there but cannot be opened is not reported either, but it holds payers
    // the list has never seen: the next save must keep it, not replace it.
    if (!file.open(QIODevice::ReadOnly)) {
        m_fileDamaged = file.exists();
        return {};
    }
    // Until the whole file has been read, whatever stops the load leaves payers unread.
    m_fileDamaged = true;
    try {
        m_list.clear();
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return Failure{PayerMessages::UnableToLoad, systemReason(path, file)};
        const Status read = PayerListFile::readInto(bytes, m_list);
        if (!read)
            return withPath(read.failure(), path);
        m_fileDamaged = false;
        return {};
    } catch (const std::exception& error) {
        const QString& message = caller == PayerListLoadCaller::ReportOpen
                                     ? PayerMessages::LoadFailedAtReportOpen
                                     : PayerMessages::LoadFailedInListDialog;
        return Failure{message, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                                             QString::fromLocal8Bit(error.what()))};
    }
}

Status LivePayerList::save()
{
    const QString path = filePath();
    if (m_fileDamaged) {
        if (const Status kept = keepDamagedFile(path); !kept)
            return kept;
    }
    const AtomicFile::WriteOutcome outcome = AtomicFile::write(path, PayerListFile::write(m_list));
    if (!outcome.ok()) {
        const QString& message = outcome.problem == AtomicFile::Problem::AccessDenied
                                     ? PayerMessages::NoWriteAccess
                                     : PayerMessages::SaveFailed;
        return Failure{
            message, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), outcome.detail)};
    }
    // Tells the Preferences dialog that a payer list file now exists, so that it warns before
    // the payer list folder is changed.
    if (m_settings != nullptr)
        m_settings->setValue(SettingsKey::Set1, QStringLiteral("1"));
    m_fileDamaged = false;
    return {};
}

bool LivePayerList::canWrite() const
{
    return WriteProbe::canWrite(folder());
}

Status LivePayerList::checkWriteAccess() const
{
    if (canWrite())
        return {};
    return Failure{
        PayerMessages::NoWriteAccess,
        QStringLiteral("no file can be created in %1").arg(QDir::toNativeSeparators(folder()))};
}

Result<QString> LivePayerList::exportTo(const QString& path) const
{
    try {
        const AtomicFile::WriteOutcome outcome =
            AtomicFile::write(path, PayerListFile::write(m_list));
        if (!outcome.ok()) {
            const QString& message = outcome.problem == AtomicFile::Problem::AccessDenied
                                         ? PayerMessages::ExportAccessDenied
                                         : PayerMessages::ExportCannotOpen;
            return Failure{message, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                                                 outcome.detail)};
        }
    } catch (const std::exception& error) {
        return Failure{PayerMessages::ExportFailed,
                       QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                                    QString::fromLocal8Bit(error.what()))};
    }
    return PayerMessages::ExportComplete;
}

Result<PayerImportSummary> LivePayerList::importFrom(const QString& path,
                                                     const DuplicateQuestion& ask)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{PayerMessages::ImportOpenFailed, systemReason(path, file)};
    PayerImportSummary summary;
    try {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return Failure{PayerMessages::UnableToLoad, systemReason(path, file)};
        const Status read = PayerListFile::read(bytes, [&](QString key, CPayers imported) {
            if (!m_list.contains(key)) {
                m_list.insertOrReplace(key, std::move(imported));
                ++summary.added;
                return;
            }
            const QString question =
                PayerMessages::ImportDuplicateQuestion(key, imported.GetLegalName());
            const DuplicateAnswer answer = ask ? ask(question, key, imported) : DuplicateAnswer::No;
            if (answer == DuplicateAnswer::Yes) {
                m_list.insertOrReplace(key, std::move(imported));
                ++summary.replaced;
            } else {
                ++summary.kept; // Cancel, like No, goes on with the next record
            }
        });
        if (!read)
            return withPath(read.failure(), path);
    } catch (const std::exception& error) {
        return Failure{PayerMessages::ImportFailed,
                       QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                                    QString::fromLocal8Bit(error.what()))};
    }
    file.close();
    const Status saved = save();
    if (!saved)
        return saved.failure();
    return summary;
}
