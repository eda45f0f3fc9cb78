#include "validation/checkall.h"

#include "validation/fieldchecks.h"
#include "validation/payeerules.h"

using namespace Qt::StringLiterals;

namespace {

using F = CCards::Field;
using PayeeRules::Severity;
using PayeeRules::Side;

// Assigns only a value that differs, so an untouched payee shares its texts as before.
void storeBack(CCards& payee, F field, const QString& value)
{
    if (payee.text(field) != value)
        payee.setText(field, value);
}

// State and Country are kept upper-cased (and trimmed, as the dialog keeps them).
void storeCase(CCards& payee, F field)
{
    const QString& stored = payee.text(field);
    if (!stored.isEmpty())
        storeBack(payee, field, CleanText(stored).toUpper());
}

PayeeCheckOutcome checkPayee(CCards& stored, QDate today)
{
    storeCase(stored, F::State);
    storeCase(stored, F::Country);

    const PayeeRules::PreparedPayee payee(stored, today);
    PayeeCheckOutcome outcome;
    outcome.payeeId = stored.GetPayeeId();
    for (const PayeeRules::Rule& rule : PayeeRules::Table()) {
        if (rule.number == 42) {
            const auto& date = payee.dateSigned();
            storeBack(stored, F::SignedDay, date.day);
            storeBack(stored, F::SignedMonth, date.month);
            storeBack(stored, F::SignedYear, date.year);
        }
        if (!PayeeRules::Fails(rule, payee, Side::CheckAll))
            continue;
        if (rule.checkAll == Severity::Warning && payee.warningsIgnored())
            continue;
        outcome.rule = rule.number;
        outcome.field = rule.field;
        outcome.reason = PayeeRules::Reason(rule, payee);
        if (rule.checkAll == Severity::Warning)
            outcome.reason +=
                u" (a warning: save the payee with Ignore Warnings ticked to accept it)"_s;
        stored.SetChecked(u"Error"_s);
        return outcome;
    }
    // The lodgement file carries the stored values, so they must be the ones that were checked:
    // an imported "123 456 782" would otherwise be lodged as an invalid TFN.
    if (payee.tfn().size() < 15)
        storeBack(stored, F::Tfn, payee.tfn());
    storeBack(stored, F::Postcode, payee.postcode());
    storeBack(stored, F::Email, payee.email());
    storeBack(stored, F::DobDay, payee.dob().day);
    storeBack(stored, F::DobMonth, payee.dob().month);
    storeBack(stored, F::DobYear, payee.dob().year);
    stored.SetChecked(u"Yes"_s);
    outcome.passed = true;
    return outcome;
}

} // namespace

Result<PayeeCheckOutcome> CheckStoredPayee(Report& report, int payeeId, const QDateTime& now)
{
    CCards* payee = report.FindPayee(payeeId);
    if (payee == nullptr)
        return Failure{u"There is no payee with ID %1."_s.arg(payeeId)};
    PayeeCheckOutcome outcome = checkPayee(*payee, now.date());
    report.MarkModified();
    return outcome;
}

CheckAllResult CheckAllPayees(Report& report, const QDateTime& now)
{
    const QDate today = now.date();
    CheckAllResult result;
    for (auto& [id, payee] : report.payees()) {
        if (id <= 0) {
            result.skippedIds.push_back(id);
            continue;
        }
        result.outcomes.push_back(checkPayee(payee, today));
        ++result.checkedCount;
        if (!result.outcomes.back().passed)
            ++result.errorCount;
    }
    if (result.checkedCount > 0)
        report.MarkModified();
    if (result.checkedCount == 0)
        result.message = NoPayeesToCheckMessage;
    else if (result.errorCount > 0)
        result.message = CheckErrorsMessage;
    else
        result.message = CheckNoErrorsMessage;
    return result;
}
