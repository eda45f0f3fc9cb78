#include "core/payers/livepayerlist.h"

#include "core/clock.h"
#include "core/io/atomicfile.h"
#include "core/io/filelock.h"
#include "core/io/filesystemerror.h"
#include "core/io/writeprobe.h"
#include "core/payers/payerlistfile.h"
#include "core/payers/payermessages.h"
#include "core/platform/filesystem.h"
#include "core/settings/settingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Copies the damaged live file to a new name beside it, never over an existing file, and says
// where. The live file itself stays where it is until its replacement is safely written.
Result<QString> keepDamagedFile(const QString& path, const QDateTime& now)
{
    const QFileInfo live(path);
    const QString stamp = now.toString(u"yyyyMMdd-HHmmss"_s);
    const Result<QByteArray> damaged = AtomicFile::read(path, PayerMessages::SaveFailed);
    if (!damaged)
        return damaged.failure();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString suffix = attempt == 0 ? QString() : u"-%1"_s.arg(attempt);
        const QString copy = live.dir().filePath(
            u"%1-damaged-%2%3.%4"_s.arg(live.completeBaseName(), stamp, suffix, live.suffix()));
        if (QFileInfo::exists(copy))
            continue;
        const Status kept = AtomicFile::write(copy, *damaged, FileSecrecy::Shared);
        if (!kept)
            return Failure{PayerMessages::SaveFailed,
                           u"could not keep a copy of the damaged file: "_s + kept.failure().detail,
                           kept.failure().kind};
        return copy;
    }
    return Failure{PayerMessages::SaveFailed,
                   u"%1: no free name to keep a copy of the damaged file"_s.arg(path)};
}

Failure withPath(Failure failure, const QString& path)
{
    failure.detail = u"%1: %2"_s.arg(QDir::toNativeSeparators(path), failure.detail);
    return failure;
}

// A record of an import file and the answer given about it.
struct Imported {
    QString key;
    CPayers record;
    std::optional<DuplicateAnswer> answer; // asked only when the key was listed then
};

} // namespace

LivePayerList::LivePayerList(SettingsStore& settings, const Clock& clock)
    : m_settings(&settings), m_clock(&clock), m_folderFromSettings(true)
{
}

LivePayerList::LivePayerList(QString folder, SettingsStore* settings, const Clock& clock)
    : m_settings(settings), m_clock(&clock), m_folder(std::move(folder))
{
}

LivePayerList::~LivePayerList() = default;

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
    if (!QFileInfo::exists(path))
        return {};
    // A file that is there but cannot be read holds payers the list has never seen: the list
    // is not taken for empty, and nothing may be saved over it.
    const QFileInfo info(path);
    if (info.isDir())
        return Failure{PayerMessages::CannotRead.arg(FileSystemError::IsFolder),
                       QDir::toNativeSeparators(path), FailureKind::FileError};
    // A device or a pipe in its place would be read for ever.
    if (!info.isFile())
        return Failure{PayerMessages::CannotRead.arg(FileSystemError::NotRegularFile),
                       QDir::toNativeSeparators(path), FailureKind::FileError};
    if (info.size() > AtomicFile::MaxReadBytes)
        return Failure{PayerMessages::CannotRead.arg(FileSystemError::TooLarge),
                       u"%1: %2 bytes"_s.arg(QDir::toNativeSeparators(path)).arg(info.size()),
                       FailureKind::FileError};
    if (!file.open(QIODevice::ReadOnly)) {
        const FailureKind kind = FileSystemError::kindOf(Platform::lastSystemError());
        return Failure{PayerMessages::CannotRead.arg(file.errorString()),
                       QDir::toNativeSeparators(path),
                       kind == FailureKind::AccessDenied ? kind : FailureKind::FileError};
    }
    try {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return Failure{PayerMessages::CannotRead.arg(file.errorString()),
                           QDir::toNativeSeparators(path), FailureKind::FileError};
        PayerList read;
        const Status parsed = PayerListFile::readInto(bytes, read);
        m_list = std::move(read);
        // Until the whole file has been read, a save would drop the payers after the break.
        m_fileDamaged = !parsed;
        if (!parsed)
            return withPath(parsed.failure(), path);
        return {};
    } catch (const std::exception& error) {
        const QString& message = caller == PayerListLoadCaller::ReportOpen
                                     ? PayerMessages::LoadFailedAtReportOpen
                                     : PayerMessages::LoadFailedInListDialog;
        return Failure{
            message,
            u"%1: %2"_s.arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(error.what())),
            FailureKind::FileError};
    }
}

Status LivePayerList::save()
{
    const QString path = filePath();
    const Status written =
        AtomicFile::write(path, PayerListFile::write(m_list), FileSecrecy::Shared);
    if (!written) {
        const QString& message = written.failure().kind == FailureKind::AccessDenied
                                     ? PayerMessages::NoWriteAccess
                                     : PayerMessages::SaveFailed;
        return Failure{message, written.failure().detail, written.failure().kind};
    }
    // Tells the Preferences dialog that a payer list file now exists, so that it warns before
    // the payer list folder is changed.
    if (m_settings != nullptr)
        m_settings->setValue(SettingsKey::Set1, u"1"_s);
    m_fileDamaged = false;
    return {};
}

Result<QString> LivePayerList::change(const Edit& edit)
{
    FileLock lock(filePath(), FileLock::Staleness::Brief);
    if (const Status locked = lock.acquire(m_lockWait, PayerMessages::InUse); !locked)
        return locked.failure();
    // The change is made to the list as it is on disk now, not as this copy last read it.
    const Status loaded = load();
    if (!loaded && !m_fileDamaged)
        return loaded.failure();
    if (!edit(m_list))
        return QString();
    // The payers after a break in a damaged file are not ours to destroy by saving over them.
    QString keptAside;
    if (m_fileDamaged) {
        Result<QString> kept = keepDamagedFile(filePath(), m_clock->now());
        if (!kept)
            return kept.failure();
        keptAside = std::move(*kept);
    }
    if (const Status saved = save(); !saved)
        return saved.failure();
    return keptAside;
}

bool LivePayerList::canWrite() const
{
    return WriteProbe::canWrite(folder());
}

Status LivePayerList::checkWriteAccess() const
{
    if (canWrite())
        return {};
    return Failure{PayerMessages::NoWriteAccess, u"no file can be created in %1"_s.arg(folder()),
                   FailureKind::AccessDenied};
}

Result<QString> LivePayerList::exportTo(const QString& path)
{
    try {
        const Status written =
            AtomicFile::write(path, PayerListFile::write(m_list), FileSecrecy::Private);
        if (!written) {
            const QString& message = written.failure().kind == FailureKind::AccessDenied
                                         ? PayerMessages::ExportAccessDenied
                                         : PayerMessages::ExportCannotOpen;
            return Failure{message, written.failure().detail, written.failure().kind};
        }
    } catch (const std::exception& error) {
        return Failure{
            PayerMessages::ExportFailed,
            u"%1: %2"_s.arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(error.what())),
            FailureKind::FileError};
    }
    return PayerMessages::ExportComplete;
}

Result<PayerImportSummary> LivePayerList::importFrom(const QString& path,
                                                     const DuplicateQuestion& ask)
{
    const Result<QByteArray> bytes = AtomicFile::read(path, PayerMessages::ImportOpenFailed);
    if (!bytes)
        return bytes.failure();
    // The questions are asked before the lock is taken: another copy is never kept waiting
    // while someone thinks about an answer.
    if (const Status loaded = load(); !loaded && !m_fileDamaged)
        return loaded.failure();
    std::vector<Imported> records;
    Status read;
    try {
        read = PayerListFile::read(*bytes, [&](QString key, CPayers record) {
            Imported imported{std::move(key), std::move(record), std::nullopt};
            if (m_list.contains(imported.key)) {
                const QString question = PayerMessages::ImportDuplicateQuestion(
                    imported.key, imported.record.GetLegalName());
                imported.answer =
                    ask ? ask(question, imported.key, imported.record) : DuplicateAnswer::No;
            }
            records.push_back(std::move(imported));
        });
    } catch (const std::exception& error) {
        return Failure{
            PayerMessages::ImportFailed,
            u"%1: %2"_s.arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(error.what())),
            FailureKind::FileError};
    }

    PayerImportSummary summary;
    const auto merge = [&](PayerList& list) {
        summary = {};
        for (const Imported& imported : records) {
            if (!list.contains(imported.key)) {
                list.insertOrReplace(imported.key, imported.record);
                ++summary.added;
            } else if (imported.answer == DuplicateAnswer::Yes) {
                list.insertOrReplace(imported.key, imported.record);
                ++summary.replaced;
            } else {
                // No, Cancel, or listed meanwhile by another copy: the listed payer stays.
                ++summary.kept;
            }
        }
        return summary.added + summary.replaced > 0;
    };
    if (!read) {
        // The records before the break are shown, but a file that broke off is not saved.
        merge(m_list);
        return withPath(read.failure(), path);
    }
    Result<QString> changed = change(merge);
    if (!changed)
        return changed.failure();
    summary.keptDamagedFile = std::move(*changed);
    return summary;
}
