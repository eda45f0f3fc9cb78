/*
 * Stores what the Payee Details dialog holds into a report. SavePayee runs the on-screen check
 * first and stores nothing when it blocks. Otherwise it overwrites an existing payee under its own
 * ID, or judges the typed ID of a new payee and stores it under that ID. judgeNewPayeeId serves
 * both CheckNewPayeeId and SavePayee, so both refuse the same texts with the same messages; only
 * SavePayee keeps the icon. Each store ends by marking the payees changed and the report modified.
 */
#include "core/validation/payeesave.h"

#include "core/validation/fieldchecks.h"

using namespace Qt::StringLiterals;

namespace {

void markChanged(Report& report)
{
    report.SetPayeesChanged(1);
    report.MarkModified();
}

} // namespace

QString DefaultNewPayeeId(const Report& report)
{
    // The highest ID is widened before adding one, so a highest ID at the int maximum cannot
    // overflow; a highest of 41 offers "42".
    return QString::number(qint64(report.GetHighestPayeeId()) + 1);
}

namespace {

// A refused new-payee ID, with the icon its message goes with.
struct PayeeIdRefusal {
    Failure failure;
    MessageIcon icon;
};

// The tests run in order and the first failure is the one reported. For example, " 0012 " trims to
// "0012", which is all digits and gives 12.
std::variant<int, PayeeIdRefusal> judgeNewPayeeId(const QString& text, const Report& report)
{
    const QString id = CleanText(text);
    if (id.isEmpty())
        return PayeeIdRefusal{{PayeeIdMissingMessage, u"the Payee ID box is empty"_s},
                              MessageIcon::Information};
    // Ten characters or more are refused before any conversion: "1234567890" reports 10
    // characters.
    if (id.size() >= 10)
        return PayeeIdRefusal{
            {PayeeIdTooLongMessage, u"%1 has %2 characters"_s.arg(id).arg(id.size())},
            MessageIcon::Information};
    // Nine digits or fewer always fit; reading them directly also lets 99999, which TextToInt
    // cannot tell from text that is not a number, be an ID like any other.
    const int value = IsAllDigits(id) ? id.toInt() : TextToInt(id);
    // Zero and negative numbers fail here. NotANumber fails only for text that is not all digits;
    // an all-digit ID with that value is accepted.
    if (value <= 0 || (value == NotANumber && !IsAllDigits(id)))
        return PayeeIdRefusal{
            {PayeeIdNotPositiveMessage, u"%1 is not a positive whole number"_s.arg(id)},
            MessageIcon::None};
    // The lookup uses the number, not the text, so "007" collides with payee 7.
    if (report.FindPayee(value) != nullptr)
        return PayeeIdRefusal{{PayeeIdExistsMessage, u"payee %1 already exists"_s.arg(value)},
                              MessageIcon::None};
    return value;
}

} // namespace

Result<int> CheckNewPayeeId(const QString& text, const Report& report)
{
    const auto judged = judgeNewPayeeId(text, report);
    if (const auto* refusal = std::get_if<PayeeIdRefusal>(&judged))
        return refusal->failure;
    return std::get<int>(judged);
}

void StoreNewPayee(Report& report, CCards payee)
{
    // The ID is read before the record is moved into the report.
    const int id = payee.GetPayeeId();
    report.PutPayee(std::move(payee));
    // The highest ID only rises: with a highest of 50, storing 12 leaves it at 50, and storing 60
    // makes the next offered ID "61".
    if (id > report.GetHighestPayeeId())
        report.SetHighestPayeeId(id);
    markChanged(report);
}

void StoreEditedPayee(Report& report, CCards payee)
{
    report.PutPayee(std::move(payee));
    markChanged(report);
}

PayeeSaveOutcome SavePayee(Report& report, const PayeeEntry& entry, const PayeeToSave& payee,
                           SaveButton button, const QDateTime& now)
{
    PayeeSaveOutcome outcome;
    outcome.check = CheckPayeeOnScreen(entry, now);
    if (outcome.check.blocked) {
        outcome.message = BlockedMessage(button);
        outcome.icon = MessageIcon::Exclamation;
        return outcome;
    }
    const int warnings = outcome.check.warningCount;
    // An existing payee keeps its ID, so its ID text is never judged.
    if (const auto* existing = std::get_if<ExistingPayee>(&payee)) {
        StoreEditedPayee(report, BuildPayeeRecord(entry, existing->payeeId, warnings));
        outcome.stored = true;
        outcome.payeeId = existing->payeeId;
        return outcome;
    }
    // The new ID is judged only after the rules pass, so an ID message never replaces the blocked
    // message.
    const auto judged = judgeNewPayeeId(std::get<NewPayee>(payee).payeeIdText, report);
    if (const auto* refusal = std::get_if<PayeeIdRefusal>(&judged)) {
        outcome.message = refusal->failure.message;
        outcome.icon = refusal->icon;
        return outcome;
    }
    const int id = std::get<int>(judged);
    StoreNewPayee(report, BuildPayeeRecord(entry, id, warnings));
    outcome.stored = true;
    outcome.payeeId = id;
    return outcome;
}
