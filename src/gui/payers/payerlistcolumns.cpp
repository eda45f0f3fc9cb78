/*
 * Supplies the payer list's column headings, its column widths for a given screen and the text of
 * each row; all three follow the order of the Column enum, which callers use to index them.
 */
#include "gui/payers/payerlistcolumns.h"

#include "core/payers/cpayers.h"
#include "core/validation/fieldchecks.h"

using namespace Qt::StringLiterals;

namespace PayerListColumns {

namespace {
constexpr int DesignedWidths[Count] = {120, 75, 230, 230, 90};
}

QStringList headings()
{
    return {u"Key"_s, u"Ref"_s, u"Legal Name"_s, u"Trading Name"_s, u"ABN"_s};
}

std::vector<int> widths(int dotsPerInchX)
{
    // Example: at 144 dpi the factor is 1.5, so Key's 120 becomes 180; at exactly 120 dpi it is
    // 1.25 × 0.95 = 1.1875, so 120 becomes int(142.5) = 142.
    const int dpi = dotsPerInchX > 0 ? dotsPerInchX : 96;
    double factor = dpi / 96.0;
    if (dpi == 120)
        factor *= 0.95;
    std::vector<int> scaled;
    for (const int width : DesignedWidths)
        scaled.push_back(int(factor * width));
    return scaled;
}

QStringList rowTexts(const QString& key, const CPayers& payer)
{
    return {key, payer.GetRef(), payer.GetLegalName(), payer.GetTradingName(),
            FormatAbn(payer.GetAbn())};
}

} // namespace PayerListColumns
