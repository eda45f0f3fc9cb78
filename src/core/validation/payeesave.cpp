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
    return QString::number(qint64(report.GetHighestPayeeId()) + 1);
}

Result<int> CheckNewPayeeId(const QString& text, const Report& report)
{
    const QString id = CleanText(text);
    if (id.isEmpty())
        return Failure{PayeeIdMissingMessage, u"the Payee ID box is empty"_s};
    if (id.size() >= 10)
        return Failure{PayeeIdTooLongMessage, u"%1 has %2 characters"_s.arg(id).arg(id.size())};
    // Nine digits or fewer always fit; reading them directly also lets 99999, which TextToInt
    // cannot tell from text that is not a number, be an ID like any other.
    const int value = IsAllDigits(id) ? id.toInt() : TextToInt(id);
    if (value <= 0 || (value == NotANumber && !IsAllDigits(id)))
        return Failure{PayeeIdNotPositiveMessage, u"%1 is not a positive whole number"_s.arg(id)};
    if (report.FindPayee(value) != nullptr)
        return Failure{PayeeIdExistsMessage, u"payee %1 already exists"_s.arg(value)};
    return value;
}

void StoreNewPayee(Report& report, CCards payee)
{
    const int id = payee.GetPayeeId();
    report.PutPayee(std::move(payee));
    if (id > report.GetHighestPayeeId())
        report.SetHighestPayeeId(id);
    markChanged(report);
}

void StoreEditedPayee(Report& report, CCards payee)
{
    report.PutPayee(std::move(payee));
    markChanged(report);
}

PayeeSaveOutcome SavePayee(Report& report, const PayeeEntry& entry, PayeeDialogMode mode,
                           int currentPayeeId, const QString& payeeIdText, SaveButton button,
                           const QDateTime& now)
{
    PayeeSaveOutcome outcome;
    outcome.check = CheckPayeeOnScreen(entry, now);
    if (outcome.check.blocked) {
        outcome.message = BlockedMessage(button);
        outcome.icon = MessageIcon::Exclamation;
        return outcome;
    }
    const int warnings = outcome.check.warningCount;
    if (mode == PayeeDialogMode::EditPayee) {
        StoreEditedPayee(report, BuildPayeeRecord(entry, currentPayeeId, warnings));
        outcome.stored = true;
        outcome.payeeId = currentPayeeId;
        return outcome;
    }
    const Result<int> id = CheckNewPayeeId(payeeIdText, report);
    if (!id) {
        outcome.message = id.message();
        const bool information =
            outcome.message == PayeeIdMissingMessage || outcome.message == PayeeIdTooLongMessage;
        outcome.icon = information ? MessageIcon::Information : MessageIcon::None;
        return outcome;
    }
    StoreNewPayee(report, BuildPayeeRecord(entry, *id, warnings));
    outcome.stored = true;
    outcome.payeeId = *id;
    return outcome;
}
