#pragma once

#include "gui/shell/dialogcontext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class AboutDialog;
}

class UpdateChecker;

// "About Parvane": the product, its version and the tax office specifications it follows, with
// the update check and the program's web pages (or the guide's About page without a web site).
class AboutDialog final : public QDialog {
    Q_OBJECT

public:
    AboutDialog(const DialogContext& context, QWidget* parent = nullptr);
    ~AboutDialog() override;

private:
    void checkForUpdate();

    DialogContext m_context;
    std::unique_ptr<Ui::AboutDialog> m_ui;
    std::unique_ptr<UpdateChecker> m_updates;
};
