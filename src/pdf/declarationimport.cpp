#include "pdf/declarationimport.h"

#include "pdf/declarationboxes.h"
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

// The record's answer for a field: the answer of its one marked box; the text of its text box
// when none is marked. Two titles marked give the first (a typed title counts only when none
// is); two answers to any other question leave it unanswered.
QString answerOf(const DeclarationRead& declaration, CCards::Field record)
{
    std::optional<QString> answer;
    for (const DeclarationBoxes::Box& box : DeclarationBoxes::Boxes) {
        if (box.record != record || !box.answer || !marked(declaration, box.field))
            continue;
        if (answer)
            return record == CCards::Field::Title ? *answer : QString();
        answer = *box.answer;
    }
    if (answer)
        return *answer;
    for (const DeclarationBoxes::Box& box : DeclarationBoxes::Boxes) {
        if (box.record == record && !box.answer)
            return declaration.value(box.field);
    }
    return {};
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
    for (int position = 0; position < CCards::TextCount; ++position)
        payee.setText(position, answerOf(declaration, CCards::Field(position)));
    payee.SetCountry(payee.GetCountry().toUpper());

    const QString& hardcopy = declaration.value(Field::Hardcopy);
    if (hardcopy == DeclarationAnswers::Yes)
        payee.SetSignaturePresent(PayeeAnswers::Yes);
    else if (hardcopy == DeclarationAnswers::No)
        payee.SetSignaturePresent(PayeeAnswers::No);

    payee.SetNameChanged(payee.GetPrevSurname().isEmpty() ? PayeeAnswers::No : PayeeAnswers::Yes);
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
