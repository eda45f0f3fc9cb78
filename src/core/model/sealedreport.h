#pragma once

#include "core/io/sealedfile.h"
#include "core/model/report.h"
#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <memory>

// A report protected with a password: the report file's bytes, exactly as they would be saved
// plain, sealed in a SealedFile. It keeps the .tfnr extension; the first bytes tell the kinds
// apart.
namespace SealedReport {

inline const QString DamagedMessage =
    QStringLiteral("This password-protected report is damaged or incomplete and cannot be opened.");
inline const QString WrongPasswordMessage =
    QStringLiteral("The password is not correct. The report has not been opened.");
inline const QString UnsupportedMessage =
    QStringLiteral("This password-protected report was written by a newer version of Parvane, "
                   "or it is damaged. It cannot be opened.");
inline const QString KdfFailedMessage =
    QStringLiteral("There is not enough memory to open this password-protected report.");
inline const QString NoPasswordMessage = QStringLiteral("Please enter a password.");
inline const QString PasswordsDifferMessage =
    QStringLiteral("The two passwords are not the same. Please enter the password twice.");

bool isSealed(QByteArrayView bytes);

// The message the user is shown for a sealed file that did not open; empty for Opened.
QString messageFor(SealedFile::Outcome outcome);
Failure failureOf(const SealedFile::Opened& opened);

// Checks a new password entered twice; empty when it may be used.
QString newPasswordProblem(const QString& password, const QString& repeated);

// The plain report bytes inside a sealed report, or why they could not be had.
Result<QByteArray> unseal(QByteArrayView bytes, const QString& password,
                          const SealedFile::Options& options = {});

// Reads a report, plain or sealed; the password is used only for a sealed one.
Result<Report> read(QByteArrayView bytes, const QString& password,
                    const SealedFile::Options& options = {});

// A report file as it is found: a plain one is left open, to be read a piece at a time; a
// sealed one is read whole, since only the password opens it.
struct Source {
    std::unique_ptr<QFile> plain;
    QByteArray sealed;
    bool isSealed() const { return !plain; }
};
// Fails as AtomicFile::read() does, with ReportFile::OpenFailedMessage.
Result<Source> openFile(const QString& path);
// The report of an opened file; the password is used only for a sealed one.
Result<Report> read(Source& source, const QString& password,
                    const SealedFile::Options& options = {});
Result<Report> load(const QString& path, const QString& password,
                    const SealedFile::Options& options = {});

// The bytes a report is saved as: plain when the password is empty, sealed otherwise.
Result<QByteArray> bytesToSave(const Report& report, const QString& password,
                               const SealedFile::Options& options = {});
// Plain when the password is empty, sealed otherwise; the bytes go to the file as they are
// made. Atomic, and a new file is readable by its owner only.
Status save(const Report& report, const QString& path, const QString& password,
            const SealedFile::Options& options = {});
Status saveBytes(const QByteArray& bytes, const QString& path);

} // namespace SealedReport
