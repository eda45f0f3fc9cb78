#pragma once

#include "core/model/report.h"

#include <QString>
#include <array>
#include <vector>

// The rules for the supplier details of a report: who lodges the file with the tax office.
namespace SupplierRules {

using Field = Report::SupplierField;
// The 19 supplier texts in the order of Report::SupplierField.
using Details = std::array<QString, Report::SupplierFieldCount>;

// Update accepts an ABN or a WPN ("00" and nine digits); the stored default must be an ABN.
enum class AbnRule { AbnOrWpn, AbnOnly };

struct Outcome {
    // The fields to mark, each once, in field order. Empty when the details pass.
    std::vector<Field> marked;
    // The ABN check's own complaint ("ABN must be 11 digits, no spaces."), shown before the
    // summary when it arises; empty otherwise.
    QString abnNotice;
    bool passed() const { return marked.empty(); }
    bool isMarked(Field field) const;
};

// What every text goes through before it is checked or stored: trimmed, runs of spaces made
// one, states and countries upper-cased, and the ABN/WPN without spaces.
Details clean(const Details& entered);
Outcome check(const Details& cleaned, AbnRule rule);
// What a marked field needs, in the clerk's words: the reason its marker gives.
QString fieldRule(Field field);

// A telephone or fax number: 12 characters laid out as "NN NNNN NNNN" (landline) or
// "NNNN NNN NNN" (mobile), ten digits once the spaces are gone.
bool IsValidTelephone(const QString& text);

Details fromReport(const Report& report);
// Writes the details into the report's supplier fields (the ABN without spaces).
void toReport(const Details& details, Report& report);

inline const QString UpdateMarkedMessage =
    QStringLiteral("Please correct all fields marked with an 'E' and press Update again.");
inline const QString SetDefaultMarkedMessage =
    QStringLiteral("Please correct all fields marked with an 'E' and press Set as Default again.");
inline const QString CloseQuestion =
    QStringLiteral("Changes have not been updated. Do you want update \r\n\r\n the Supplier "
                   "Details for this Report before closing this screen?");
inline const QString LoadDefaultQuestion =
    QStringLiteral("Supplier fields on this screen will be replaced the current \ndefault Supplier "
                   "Details stored in the Registry. \r\n\r\nProceed?");
inline const QString SetDefaultQuestion =
    QStringLiteral("Details on this screen will replace the current \ndefault Supplier Details "
                   "stored in the Registry. \r\n\r\nProceed?");
inline const QString SameAsPayerMessage =
    QStringLiteral("You will need to update Street Address as this is not stored for the Payer.");

} // namespace SupplierRules
