#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class CPayers;

// The columns of the payer list dialog and what each row shows.
namespace PayerListColumns {

enum Column : int { Key, Ref, LegalName, TradingName, Abn };
inline constexpr int Count = 5;

QStringList headings();

// Column widths in pixels for a screen of the given horizontal dots per inch: the widths
// designed for 96 scaled by dpi / 96, and by a further 0.95 at exactly 120 (where the larger
// system font already widens the dialog). A screen that cannot say counts as 96.
std::vector<int> widths(int dotsPerInchX);

// Key, Ref, legal name, trading name and the ABN/WPN in its grouped display form.
QStringList rowTexts(const QString& key, const CPayers& payer);

} // namespace PayerListColumns
