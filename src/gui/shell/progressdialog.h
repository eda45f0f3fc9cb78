#pragma once

#include "core/progress.h"

#include <QProgressDialog>

// The modal progress bar with Cancel that long work (the lodgement file, Check All, the
// import) runs under. The work runs on the user-interface thread and reports through
// callback(): each report moves the bar and lets the window handle its events, so it stays
// responsive and Cancel can be pressed. The dialog appears only when the work lasts.
class ProgressDialog final : public QProgressDialog {
    Q_OBJECT

public:
    static constexpr int Steps = 1000;
    static constexpr int ShowAfterMilliseconds = 400;

    explicit ProgressDialog(const QString& label, QWidget* parent = nullptr);

    // Reports done of total; false once Cancel was pressed.
    ProgressCallback callback();
};
