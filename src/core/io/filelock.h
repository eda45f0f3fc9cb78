#pragma once

#include "core/result.h"

#include <QString>
#include <chrono>
#include <memory>

class QLockFile;

// A lock beside a file (its name with ".lock" added) that tells every copy of the program, on
// this computer or another one sharing the folder, that one copy is changing the file or has it
// open. A lock left behind by a copy that crashed on this computer is taken over at once.
class FileLock {
public:
    enum class Staleness {
        // Held for moments only: a lock older than a minute was left by a copy that stopped.
        Brief,
        // Held for as long as the file is open: never taken over by its age alone.
        WhileOpen,
    };

    FileLock(const QString& lockedFile, Staleness staleness);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock, waiting up to `wait` for another copy to let it go. Fails with kind InUse
    // and `inUseMessage` followed by who holds it and since when. A folder where no lock can be
    // made (read-only media) is not a failure: nobody else can change the file there either.
    Status acquire(std::chrono::milliseconds wait, const QString& inUseMessage);
    void release();
    bool held() const;

    const QString& lockedFile() const { return m_lockedFile; }

    // "parvane-cli, process 4242 on office-pc, since 14:03:11 on 09/12/2026"
    QString holder() const;

private:
    QString m_lockedFile;
    std::unique_ptr<QLockFile> m_lock;
};
