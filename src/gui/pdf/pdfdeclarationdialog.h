#pragma once

#include "gui/shell/dialogcontext.h"

#include <QDialog>
#include <QRectF>
#include <memory>

namespace Ui {
class PdfDeclarationDialog;
}

// "Parvane - PDF Declaration for Payees": saves a blank TFN declaration that already carries
// the report payer's name and ABN, for a new payee to complete on screen. Beside the buttons
// it shows the first page of the declaration as it will be saved, so the clerk sees the
// payer's details on the form before choosing a file.
class PdfDeclarationDialog final : public QDialog {
    Q_OBJECT

public:
    PdfDeclarationDialog(const DialogContext& context, QWidget* parent = nullptr);
    ~PdfDeclarationDialog() override;

    // The resolution the preview is drawn at, before the screen's pixel ratio.
    static constexpr double PreviewDotsPerInch = 60.0;

private:
    // The buttons.
    void selectPayer();
    void saveDeclaration();
    void openInstructions();

    static QString instructionsFailedMessage();

    // Payer name and ABN as the report holds them now, and the preview of the form.
    void showPayer();
    void showPreview();
    void scrollToPayer();
    void showEvent(QShowEvent* event) override;

    DialogContext m_context;
    std::unique_ptr<Ui::PdfDeclarationDialog> m_ui;
    // Where the payer's name sits on the page, as fractions of its size.
    QRectF m_payerArea;
};
