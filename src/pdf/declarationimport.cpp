#include "pdf/declarationimport.h"

#include "core/model/payeeanswers.h"
#include "pdf/declarationanswers.h"
#include "pdf/declarationreader.h"
#include "pdf/pdftexts.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

using namespace Qt::StringLiterals;
using DeclarationFields::Field;

namespace DeclarationImport {

namespace {

// Payee IDs have at most nine digits.
constexpr int HighestPossiblePayeeId = 999999999;

// A box counts as marked when something visible is typed in it: a box holding only a space
// looks empty on the printed form and must not answer a question. "Off" is what every PDF
// program stores for a check box left unticked; a check box or radio button is ticked only by
// one of its own "on" states.
bool marked(const DeclarationRead& declaration, Field field)
{
    const QString value = declaration.value(field).trimmed();
    if (value.isEmpty() || value.compare(u"Off"_s, Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<QStringList>& onStates = declaration.buttonOnStates[std::size_t(field)];
    return !onStates || onStates->contains(value);
}

struct Choice {
    Field field;
    const QString& answer;
};

// The answer of the one marked box; empty when none or more than one is marked.
template <std::size_t N>
QString singleAnswer(const DeclarationRead& declaration, const Choice (&choices)[N])
{
    std::optional<QString> answer;
    for (const Choice& choice : choices) {
        if (!marked(declaration, choice.field))
            continue;
        if (answer)
            return {};
        answer = choice.answer;
    }
    return answer.value_or(QString());
}

QString title(const DeclarationRead& declaration)
{
    // The first marked of the four wins; a typed title counts only when none is marked.
    const Choice titles[] = {{Field::Mr, DeclarationAnswers::Mr},
                             {Field::Mrs, DeclarationAnswers::Mrs},
                             {Field::Miss, DeclarationAnswers::Miss},
                             {Field::Ms, DeclarationAnswers::Ms}};
    for (const Choice& choice : titles) {
        if (marked(declaration, choice.field))
            return choice.answer;
    }
    return declaration.value(Field::OtherTitle);
}

// The next free payee ID: one above the highest ever issued, stepping over any payee that
// already holds it (a report whose highest ID fell behind must not lose a payee).
std::optional<int> nextPayeeId(const Report& report)
{
    qint64 id = qint64(report.GetHighestPayeeId()) + 1;
    if (id < 1)
        id = 1;
    while (id <= HighestPossiblePayeeId && report.FindPayee(int(id)))
        ++id;
    if (id > HighestPossiblePayeeId)
        return std::nullopt;
    return int(id);
}

} // namespace

CCards toPayee(const DeclarationRead& declaration, int payeeId)
{
    CCards payee(payeeId);
    payee.SetTfn(declaration.value(Field::Tfn));
    payee.SetTitle(title(declaration));
    payee.SetSurname(declaration.value(Field::Surname));
    payee.SetFirstName(declaration.value(Field::FirstName));
    payee.SetSecondName(declaration.value(Field::GivenNames));
    payee.SetPrevSurname(declaration.value(Field::PrevSurname));
    payee.SetPrevFirstName(declaration.value(Field::PrevFirstName));
    payee.SetPrevSecondName(declaration.value(Field::PrevGivenNames));
    payee.SetDobDay(declaration.value(Field::DobDay));
    payee.SetDobMonth(declaration.value(Field::DobMonth));
    payee.SetDobYear(declaration.value(Field::DobYear));
    payee.SetAddress1(declaration.value(Field::Address1));
    payee.SetAddress2(declaration.value(Field::Address2));
    payee.SetSuburb(declaration.value(Field::Suburb));
    payee.SetState(declaration.value(Field::State));
    payee.SetPostcode(declaration.value(Field::Postcode));
    payee.SetCountry(declaration.value(Field::Country).toUpper());
    payee.SetEmail(declaration.value(Field::Email));

    const Choice bases[] = {{Field::FullTime, PayeeAnswers::FullTime},
                            {Field::PartTime, PayeeAnswers::PartTime},
                            {Field::LabourHire, PayeeAnswers::LabourHire},
                            {Field::Super, PayeeAnswers::Superannuation},
                            {Field::Casual, PayeeAnswers::Casual}};
    payee.SetBasisOfPayment(singleAnswer(declaration, bases));
    const Choice residencies[] = {{Field::Resident, PayeeAnswers::AustralianResident},
                                  {Field::ForeignResident, PayeeAnswers::ForeignResident},
                                  {Field::WorkingHolidayMaker, PayeeAnswers::WorkingHolidayMaker}};
    payee.SetResidency(singleAnswer(declaration, residencies));
    const Choice thresholds[] = {{Field::ThresholdNo, PayeeAnswers::No},
                                 {Field::ThresholdYes, PayeeAnswers::Yes}};
    payee.SetTaxFreeThreshold(singleAnswer(declaration, thresholds));
    const Choice helpAnswers[] = {{Field::HelpNo, PayeeAnswers::No},
                                  {Field::HelpYes, PayeeAnswers::Yes}};
    payee.SetHelpDebt(singleAnswer(declaration, helpAnswers));

    const QString& hardcopy = declaration.value(Field::Hardcopy);
    if (hardcopy == DeclarationAnswers::Yes)
        payee.SetSignaturePresent(PayeeAnswers::Yes);
    else if (hardcopy == DeclarationAnswers::No)
        payee.SetSignaturePresent(PayeeAnswers::No);

    payee.SetNameChanged(declaration.value(Field::PrevSurname).isEmpty() ? PayeeAnswers::No
                                                                         : PayeeAnswers::Yes);
    payee.SetSignedDay(declaration.value(Field::SignedDay));
    payee.SetSignedMonth(declaration.value(Field::SignedMonth));
    payee.SetSignedYear(declaration.value(Field::SignedYear));
    payee.SetChecked(u"No"_s);
    return payee;
}

Result<int> importFile(Report& report, const QString& path)
{
    const QString displayName = QFileInfo(path).fileName();
    const DeclarationRead declaration = DeclarationReader::read(path);
    if (declaration.status != DeclarationRead::Status::Read || declaration.fieldsRead == 0) {
        const QString detail = declaration.status == DeclarationRead::Status::Failed
                                   ? declaration.detail
                                   : QDir::toNativeSeparators(path) +
                                         u": none of the declaration's fields is in the file"_s;
        return Failure{PdfTexts::importFailed(displayName), detail};
    }
    const std::optional<int> id = nextPayeeId(report);
    if (!id)
        return Failure{PdfTexts::importFailed(displayName),
                       u"Every payee ID up to %1 is taken."_s.arg(HighestPossiblePayeeId)};

    report.SetHighestPayeeId(*id);
    report.PutPayee(toPayee(declaration, *id));
    report.MarkModified();
    report.SetPayeesChanged(1);
    return *id;
}

Summary importFiles(Report& report, const QStringList& paths)
{
    Summary summary;
    for (const QString& path : paths) {
        const Result<int> imported = importFile(report, path);
        if (imported)
            summary.addedPayeeIds.append(*imported);
        else
            summary.messages.append(imported.message());
    }
    return summary;
}

} // namespace DeclarationImport
