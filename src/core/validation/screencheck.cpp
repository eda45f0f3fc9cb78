/*
 * Runs every rule of the book, on-screen side, over the dialog's values, made into a record and
 * prepared against the date of now. A first pass collects the failing rules and the warning groups
 * that some errors withdraw. A second pass skips the withdrawn warnings, marks fields, records
 * findings and counts errors and warning groups. This way a withdrawal holds wherever the
 * withdrawing rule sits in the table. Save is blocked by any error, or by warnings while "Ignore
 * Warnings" is unticked.
 */
#include "core/validation/screencheck.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

using PayeeRules::Rule;
using PayeeRules::Severity;
using PayeeRules::WarningGroup;

// Some errors make the warnings of related fields pointless; the dialog takes them back.
class Withdrawals {
public:
    void add(WarningGroup group) { m_groups[std::size_t(group)] = true; }
    bool contains(WarningGroup group) const { return m_groups[std::size_t(group)]; }

private:
    // WarningGroup has eight values counting None, so the array has WarningGroupCount + 1 slots,
    // indexed directly by the enum.
    std::array<bool, PayeeRules::WarningGroupCount + 1> m_groups{};
};

} // namespace

const QString& BlockedMessage(SaveButton button)
{
    return button == SaveButton::Pdf ? PdfBlockedMessage : SaveBlockedMessage;
}

ScreenCheck CheckPayeeOnScreen(const PayeeEntry& entry, const QDateTime& now)
{
    // The prepared payee reads this record by reference, so the record must stay alive for the
    // whole check.
    const CCards record = EntryAsRecord(entry);
    const PayeeRules::PreparedPayee payee(record, now.date());
    ScreenCheck check;
    check.ignoreWarnings = entry.ignoreWarnings;

    std::vector<const Rule*> failed;
    Withdrawals withdrawn;
    for (const Rule& rule : PayeeRules::Table()) {
        if (!PayeeRules::Fails(rule, payee, PayeeRules::Side::OnScreen))
            continue;
        failed.push_back(&rule);
        // The rule number decides which warning groups an error withdraws.
        switch (rule.number) {
        case 14: // a second name without a first: the error says it all
            withdrawn.add(WarningGroup::FirstName);
            break;
        case 24: // previous names the answer denies: they are errors now
            withdrawn.add(WarningGroup::PrevSurname);
            withdrawn.add(WarningGroup::PrevFirstName);
            break;
        case 28: // no such date: its year is beside the point
            withdrawn.add(WarningGroup::DobYear);
            break;
        default:
            break;
        }
    }

    std::array<bool, PayeeRules::WarningGroupCount + 1> warned{};
    for (const Rule* rule : failed) {
        // A failing rule that is not a Warning is counted as an error.
        const bool warning = rule->onScreen == Severity::Warning;
        if (warning && withdrawn.contains(rule->group))
            continue;
        PayeeRules::MarkFields(*rule, payee, check.markers);
        check.findings.push_back({rule->number, rule->field,
                                  warning ? MarkerKind::Warning : MarkerKind::Error,
                                  PayeeRules::Reason(*rule, payee)});
        // Each error counts, but warnings count once per group: two Surname warnings and one Tfn
        // warning give three findings and a warningCount of 2.
        if (!warning) {
            ++check.errorCount;
        } else if (!warned[std::size_t(rule->group)]) {
            warned[std::size_t(rule->group)] = true;
            ++check.warningCount;
        }
    }
    // With no errors, two warnings and the box ticked, nothing blocks and no W marker is shown.
    const bool unignoredWarnings = check.warningCount > 0 && !entry.ignoreWarnings;
    check.blocked = check.errorCount > 0 || unignoredWarnings;
    check.showIgnoreWarnings = unignoredWarnings;
    if (unignoredWarnings)
        check.markers.mark(PayeeField::IgnoreWarnings, MarkerKind::Warning);
    return check;
}

bool ShowIgnoreWarningsAtOpen(const CCards& payee)
{
    // Only the exact text "Yes" counts.
    return payee.GetWarningsIgnored() == u"Yes";
}
