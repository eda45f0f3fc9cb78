#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <variant>

// What kind of failure it is. The command line's exit code, the icon of the message and whether
// anything is said at all are decided from the kind, never from the message's words.
enum class FailureKind {
    Refused,      // a rule of the program said no; nothing was changed
    Cancelled,    // the user cancelled; there is nothing to tell them
    NotFound,     // a file or folder that is not there
    AccessDenied, // the system (or a wrong password) denied access
    Damaged,      // the file is there but is not what it should be: cut short, malformed
    DiskFull,     // the disk, or a limit on file sizes, took no more
    InUse,        // another copy of the program holds the file
    FileError,    // any other failure to read or write a file
};

// What went wrong, in two voices: the exact text the user is shown, and a note for diagnosis
// (what was wrong and where: the file, offset, record, line) that never reaches a message box.
struct Failure {
    QString message;
    QString detail = {};
    FailureKind kind = FailureKind::Refused;

    // A file could not be read or written, rather than a rule refusing or the user cancelling.
    bool isFileFailure() const
    {
        return kind != FailureKind::Refused && kind != FailureKind::Cancelled;
    }
};

// A value or the failure that prevented it. Small stand-in for std::expected, which g++ 12
// does not have.
template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Failure failure) : m_state(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<T>(m_state); }
    const T& value() const& { return std::get<T>(m_state); }
    T&& value() && { return std::get<T>(std::move(m_state)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const Failure& failure() const { return std::get<Failure>(m_state); }
    const QString& message() const { return failure().message; }

private:
    std::variant<T, Failure> m_state;
};

// The outcome of an operation that returns nothing but may fail.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : m_failure(std::move(failure)) {}
    static Status success() { return {}; }

    bool ok() const { return !m_failure.has_value(); }
    explicit operator bool() const { return ok(); }
    const Failure& failure() const { return *m_failure; }
    const QString& message() const { return m_failure->message; }

private:
    std::optional<Failure> m_failure;
};
