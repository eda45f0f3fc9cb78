#pragma once

#include "core/payees/sheetcolumns.h"

#include <QStringList>
#include <optional>

class SettingsStore;

// The matching the user last chose for a spreadsheet with these headings, so that next month's
// file from the same payroll program comes in matched the same way. The last few sets of
// headings are kept, in the one settings value SpreadsheetColumnMatches.
namespace SheetMatchMemory {

inline constexpr int Remembered = 20;

std::optional<SheetColumns::Matching> recall(const SettingsStore& settings,
                                             const QStringList& headings);
void remember(SettingsStore& settings, const QStringList& headings,
              const SheetColumns::Matching& matching);

} // namespace SheetMatchMemory
