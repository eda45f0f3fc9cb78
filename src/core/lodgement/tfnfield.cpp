#include "core/lodgement/tfnfield.h"

#include "core/validation/fieldchecks.h"
#include "core/validation/tfncodes.h"

#include <QStringView>
#include <array>

namespace TfnField {

namespace {

struct ChoicePrefix {
    QStringView prefix;
    const QString& code;
};

// Checked in this order; a later match overrides an earlier one.
const std::array<ChoicePrefix, 6>& choicePrefixes()
{
    static const std::array<ChoicePrefix, 6> prefixes = {{
        {u"I have made a s", TfnCodes::ApplicationMade},
        {u"I am claiming an exemption because I am under", TfnCodes::UnderEighteen},
        {u"I am claiming an exemption because I am in receipt", TfnCodes::Pensioner},
        {u"I am not providing", TfnCodes::NotProvided},
        {u"Payee has not provided", TfnCodes::NotProvided},
        {TfnCodes::EnterPlaceholder, TfnCodes::NotProvided},
    }};
    return prefixes;
}

// The number test of the lodgement file: the text as 8-bit characters read with base-10
// parsing (leading white space and one sign allowed, nothing after the digits). A character
// outside ASCII is never a digit, sign or white space in that reading. The text "99999" reads
// as the not-a-number sentinel and so fails too, as it always has.
bool readsAsWholeNumber(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return TextToInt(text) != NotANumber;
}

QString mapChoiceText(QStringView text)
{
    // Earlier releases padded the sentence with spaces before comparing; no prefix ends in a
    // space, so comparing the sentence as it is gives the same answers.
    const QString* code = &TfnCodes::Invalid;
    for (const ChoicePrefix& choice : choicePrefixes()) {
        if (text.startsWith(choice.prefix))
            code = &choice.code;
    }
    return *code;
}

} // namespace

QString lodged(QStringView tfn)
{
    const qsizetype length = tfn.size();
    if (length >= 10)
        return mapChoiceText(tfn);
    if (length == 0 || tfn == TfnCodes::ChoosePlaceholder)
        return TfnCodes::NotProvided;
    if (!readsAsWholeNumber(tfn))
        return TfnCodes::Invalid;
    if (length == 9)
        return tfn.toString();
    return QString(9 - length, u'0').append(tfn);
}

} // namespace TfnField
