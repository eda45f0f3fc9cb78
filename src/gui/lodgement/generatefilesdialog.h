#pragma once

#include "gui/lodgement/lodgementcommands.h"
#include "gui/shell/dialogcontext.h"
#include "gui/shell/dialogregistry.h"

#include <QDialog>
#include <memory>

class LodgementRun;
class QPushButton;

namespace Ui {
class GenerateFilesDialog;
}

// "Parvane - Generate Files", the last step of a report: writes the TFNDEC lodgement file and
// the summary of it. It keeps nothing of its own; each button reads the report when pressed.
// The media form button stays hidden and disabled: lodging is electronic.
class GenerateFilesDialog final : public QDialog {
    Q_OBJECT

public:
    GenerateFilesDialog(const DialogContext& context, LodgementRun& run, QWidget* parent = nullptr);
    ~GenerateFilesDialog() override;

    // The factory that registers the dialog: every dialog it builds shares one LodgementRun,
    // which lives as long as the program's dialog registry.
    static DialogFactory factory();

private:
    DialogContext m_context;
    LodgementCommands m_commands;
    std::unique_ptr<Ui::GenerateFilesDialog> m_ui;
};
