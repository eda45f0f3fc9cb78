#pragma once

#include <QPointer>
#include <QWidget>

// The small square beside a checked field that says the field failed: a red square with a
// black "E" for an error, an orange one with a "W" for a warning. Hidden until a check shows
// it; every check starts by hiding all markers of its dialog.
//
// The reason is not for the eye alone: while the marker is shown it is also the accessible
// description of its field, so a screen reader says it with the field's name, and after a
// refused Save the first marked field takes the focus.
class ErrorMarker final : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Error, Warning };
    static constexpr int Side = 20;

    explicit ErrorMarker(QWidget* parent = nullptr);

    // The input the marker stands beside.
    void setField(QWidget* field);
    QWidget* field() const { return m_field; }

    Kind kind() const { return m_kind; }
    QString reason() const { return m_reason; }
    // Shows the marker; the reason (one line or several) becomes its tooltip and the field's
    // description.
    void showError(const QString& reason = {}) { showAs(Kind::Error, reason); }
    void showWarning(const QString& reason = {}) { showAs(Kind::Warning, reason); }

    // Hides every marker inside the given window and takes the reasons off their fields.
    static void hideAll(QWidget* window);
    // True when any marker inside the window is shown.
    static bool anyShown(const QWidget* window);
    // Gives the focus to the first field, in Tab order, whose marker is shown, with its text
    // selected. Returns that field, or nothing when no marker is shown.
    static QWidget* focusFirstMarked(QWidget* window);

    QSize sizeHint() const override { return {Side, Side}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showAs(Kind kind, const QString& reason);
    QString spoken() const;
    // The field's description: its own, then the reason of every shown marker beside it.
    static void describe(QWidget* window, QWidget* field);

    Kind m_kind = Kind::Error;
    QString m_reason;
    QPointer<QWidget> m_field;
};
