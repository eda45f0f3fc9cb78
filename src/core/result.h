#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <variant>

// What went wrong, in two voices: the exact text the user is shown, and a note for diagnosis
// (what was wrong and where: offset, record, line) that never reaches a message box.
struct Failure {
    QString message;
    QString detail = {};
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
