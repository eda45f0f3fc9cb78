#pragma once

#include <QWidget>

// The small square beside a checked field that says the field failed: a red square with a
// black "E" for an error, an orange one with a "W" for a warning. Hidden until a check shows
// it; every check starts by hiding all markers of its dialog.
class ErrorMarker final : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Error, Warning };
    static constexpr int Side = 20;

    explicit ErrorMarker(QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    void showError() { showAs(Kind::Error); }
    void showWarning() { showAs(Kind::Warning); }

    // Hides every marker inside the given window.
    static void hideAll(QWidget* window);
    // True when any marker inside the window is shown.
    static bool anyShown(const QWidget* window);

    QSize sizeHint() const override { return {Side, Side}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showAs(Kind kind);

    Kind m_kind = Kind::Error;
};
