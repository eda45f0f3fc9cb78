#pragma once

#include <QString>
#include <QStringList>

// The TFN field: the codes that stand in for a TFN the payee did not give, the declaration
// choices of the "TFN:" combo box, and how a typed or chosen value becomes the stored code.
// The lodgement file writes the same five codes (TfnField).
namespace TfnCodes {

inline const QString NotProvided = QStringLiteral("000000000");
inline const QString ApplicationMade = QStringLiteral("111111111");
inline const QString UnderEighteen = QStringLiteral("333333333");
inline const QString Pensioner = QStringLiteral("444444444");
// A TFN that fails its check digit, is not a number or matches no declaration choice.
inline const QString Invalid = QStringLiteral("987654321");

// Placeholders older releases left in the combo box; they mean no TFN was entered.
inline const QString ChoosePlaceholder = QStringLiteral("Choose");
inline const QString EnterPlaceholder = QStringLiteral("(enter TFN here)");

// The items of the "TFN:" combo box, in its (sorted) order; the first is a single space.
const QStringList& ComboItems();

// The five nine-character codes, in the order above.
const QStringList& Substitutes();
// One of the five nine-character codes.
bool IsSubstitute(QStringView value);
// Begins like one of the declaration choices ("I am not", "I have m", "I am cla", "Payee ha").
bool HasDeclarationPrefix(QStringView value);
// The value the TFN rules look at: a value shorter than 15 characters loses its spaces (a typed
// "123 456 782"); the long declaration choices keep theirs.
QString Compact(QStringView value);

// The code stored for a trimmed, collapsed combo text when a payee is saved: nine digits that
// pass the check digit, one of the codes, or the code of the chosen declaration.
QString Normalise(const QString& value);

} // namespace TfnCodes
