/*
 * Runs the payee rule table over stored payees and writes normalised values back into them. Every
 * write goes through storeBack, which skips equal values and, when given a journal, first records
 * the old text. A cancelled Check All replays that journal backwards to restore each payee.
 * checkPayee does the work for one payee: CheckStoredPayee calls it without a journal, and
 * CheckAllPayees passes one only when a progress callback is given.
 */
#include "core/validation/checkall.h"

#include "core/validation/fieldchecks.h"
#include "core/validation/payeerules.h"

using namespace Qt::StringLiterals;

namespace {

using F = CCards::Field;
using PayeeRules::Severity;
using PayeeRules::Side;

// What a run changed, so that a cancelled Check All can put every payee back as it was.
struct Change {
    CCards* payee;
    F field;
    QString before;
};
using Journal = std::vector<Change>;

const QString Yes = u"Yes"_s;
const QString Error = u"Error"_s;

// Assigns only a value that differs, so an untouched payee shares its texts as before.
void storeBack(CCards& payee, F field, QStringView value, Journal* journal)
{
    if (payee.text(field) == value)
        return;
    if (journal)
        journal->push_back({&payee, field, payee.text(field).toString()});
    payee.setText(field, value);
}

// State and Country are kept upper-cased (and trimmed, as the dialog keeps them).
void storeCase(CCards& payee, F field, Journal* journal)
{
    const QStringView stored = payee.text(field);
    if (!stored.isEmpty())
        storeBack(payee, field, CleanText(stored).toUpper(), journal);
}

void rollBack(Journal& journal)
{
    // Undoing newest first means a field changed twice ends with the text it had before the first
    // change.
    for (auto change = journal.rbegin(); change != journal.rend(); ++change)
        change->payee->setText(change->field, std::move(change->before));
    journal.clear();
}

PayeeCheckOutcome checkPayee(CCards& stored, QDate today, Journal* journal = nullptr)
{
    // Done before the prepared payee is built, and kept even when the payee then fails a rule.
    storeCase(stored, F::State, journal);
    storeCase(stored, F::Country, journal);

    const PayeeRules::PreparedPayee payee(stored, today);
    PayeeCheckOutcome outcome;
    outcome.payeeId = stored.GetPayeeId();
    for (const PayeeRules::Rule& rule : PayeeRules::Table()) {
        // The Date Signed parts are written when the loop reaches this rule, whether it then
        // passes or fails; a payee that fails an earlier rule keeps them as stored.
        if (rule.field == PayeeField::DateSigned) {
            const auto& date = payee.dateSigned();
            storeBack(stored, F::SignedDay, date.day, journal);
            storeBack(stored, F::SignedMonth, date.month, journal);
            storeBack(stored, F::SignedYear, date.year, journal);
        }
        if (!PayeeRules::Fails(rule, payee, Side::CheckAll))
            continue;
        // A warning the payee has chosen to ignore does not stop the loop; later rules are still
        // checked.
        if (rule.checkAll == Severity::Warning && payee.warningsIgnored())
            continue;
        outcome.rule = rule.number;
        outcome.field = rule.field;
        outcome.reason = PayeeRules::Reason(rule, payee);
        if (rule.checkAll == Severity::Warning)
            outcome.reason +=
                u" (a warning: save the payee with Ignore Warnings ticked to accept it)"_s;
        // Only the first failing rule is reported, and the TFN, postcode, e-mail and date of birth
        // are not written back.
        storeBack(stored, F::Checked, Error, journal);
        return outcome;
    }
    // The lodgement file carries the stored values, so they must be the ones that were checked:
    // an imported "123 456 782" would otherwise be lodged as an invalid TFN.
    if (payee.tfn().size() < 15)
        storeBack(stored, F::Tfn, payee.tfn(), journal);
    storeBack(stored, F::Postcode, payee.postcode(), journal);
    storeBack(stored, F::Email, payee.email(), journal);
    storeBack(stored, F::DobDay, payee.dob().day, journal);
    storeBack(stored, F::DobMonth, payee.dob().month, journal);
    storeBack(stored, F::DobYear, payee.dob().year, journal);
    storeBack(stored, F::Checked, Yes, journal);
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

CheckAllResult CheckAllPayees(Report& report, const QDateTime& now,
                              const ProgressCallback& progress)
{
    const QDate today = now.date();
    CheckAllResult result;
    // Only a run that can be cancelled keeps what it changed.
    Journal journal;
    // Without a callback no journal is kept; rollBack is still called on cancellation but finds
    // the journal empty.
    Journal* const undo = progress ? &journal : nullptr;
    ProgressTicker ticker(progress, report.PayeeCount());
    // A cancel on the first report returns before any payee is touched.
    if (!ticker.report()) {
        result.cancelled = true;
        return result;
    }
    result.outcomes.reserve(std::size_t(report.PayeeCount()));
    for (auto& [id, payee] : report.payees()) {
        // Skipped IDs still advance the ticker, so progress counts every payee in the report.
        if (id <= 0) {
            result.skippedIds.push_back(id);
        } else {
            result.outcomes.push_back(checkPayee(payee, today, undo));
            ++result.checkedCount;
            if (!result.outcomes.back().passed)
                ++result.errorCount;
        }
        if (!ticker.advance()) {
            rollBack(journal);
            // A fresh result is returned, so outcomes gathered before the cancel are dropped;
            // MarkModified has not run yet, so the modified mark is unchanged.
            CheckAllResult cancelled;
            cancelled.cancelled = true;
            return cancelled;
        }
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
