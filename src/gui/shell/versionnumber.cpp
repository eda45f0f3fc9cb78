/*
 * Builds a VersionNumber from a release's version text by picking out its digit places and turning
 * them into one integer.
 */
#include "gui/shell/versionnumber.h"

VersionNumber VersionNumber::of(const QString& text)
{
    VersionNumber number;
    QString digits;
    if (text.size() == 7)
        digits = QString(text[0]) + text[2] + text[4] + text[6];
    else if (text.size() == 8)
        digits = QString(text[0]) + text[2] + text[4] + text[6] + text[7];
    else
        return number;
    for (const QChar c : digits) {
        // Any digit place that is not a digit, as in "1.2.3.a", gives NotANumber and leaves value
        // at 0.
        if (c < u'0' || c > u'9') {
            number.state = State::NotANumber;
            return number;
        }
    }
    number.state = State::Number;
    number.value = digits.toInt();
    return number;
}
