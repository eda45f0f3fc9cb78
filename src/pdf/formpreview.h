#pragma once

#include "core/result.h"
#include "pdf/payeronform.h"

#include <QtCore/QRectF>
#include <QtGui/QImage>

// A picture of a form as it will be saved, so that the user can see what goes out before
// choosing a file. The form is filled exactly as the save fills it and then drawn by poppler.
namespace FormPreview {

struct Page {
    QImage image;
    // Where the payer's name sits on the page, as fractions of the page's width and height
    // (empty when the form has no such field), so that a viewer can bring it into view.
    QRectF payerArea;
};

// Page 1 of the blank declaration for the payer, drawn at the given resolution.
Result<Page> blankDeclaration(const PayerOnForm& payer, double dotsPerInch);

} // namespace FormPreview
