/*
 * Turns what the TFN combo box holds into one of the stored nine-character codes. ComboItems()
 * fills the box, and Normalise() maps a typed number or a chosen declaration back to a code
 * through Compact() and IsSubstitute().
 */
#include "core/validation/tfncodes.h"

#include "core/validation/fieldchecks.h"

using namespace Qt::StringLiterals;

namespace TfnCodes {

const QStringList& ComboItems()
{
    // The list is built once, on the first call, and shared by reference.
    static const QStringList items = {
        u" "_s,
        u"I am claiming an exemption because I am in receipt of a pension, benefit or allowance"_s,
        u"I am claiming an exemption because I am under 18 years of age and do not earn enough to pay tax"_s,
        u"I am not providing a TFN"_s,
        u"I have made a separate application/enquiry to the ATO for a new or existing TFN"_s,
        u"Payee has not provided a TFN"_s,
    };
    return items;
}

const QStringList& Substitutes()
{
    static const QStringList codes = {NotProvided, ApplicationMade, UnderEighteen, Pensioner,
                                      Invalid};
    return codes;
}

bool IsSubstitute(QStringView value)
{
    return Substitutes().contains(value);
}

bool HasDeclarationPrefix(QStringView value)
{
    return value.startsWith(u"I am not") || value.startsWith(u"I have m") ||
           value.startsWith(u"I am cla") || value.startsWith(u"Payee ha");
}

QString Compact(QStringView value)
{
    // A typed "123 456 782" is 11 characters long and becomes "123456782". Every declaration is
    // longer than 14 characters and keeps its spaces.
    if (value.size() < 15)
        return RemoveSpaces(value);
    return value.toString();
}

QString Normalise(const QString& value)
{
    if (value.isEmpty() || value == u" " || value == ChoosePlaceholder || value == EnterPlaceholder)
        return NotProvided;
    const QString tfn = Compact(value);
    // A nine-character value is either a number or a code. For example, "123456789" that fails
    // IsValidTFN is stored as Invalid.
    if (tfn.size() == 9)
        return IsSubstitute(tfn) || IsValidTFN(tfn) ? tfn : Invalid;
    if (tfn.startsWith(u"I am not"))
        return NotProvided;
    if (tfn.startsWith(u"I have m"))
        return ApplicationMade;
    if (tfn.startsWith(u"I am claiming an exemption because I am under "))
        return UnderEighteen;
    if (tfn.startsWith(u"I am claiming an exemption because I am in rec"))
        return Pensioner;
    if (tfn.startsWith(u"Payee ha"))
        return NotProvided;
    return Invalid;
}

} // namespace TfnCodes
