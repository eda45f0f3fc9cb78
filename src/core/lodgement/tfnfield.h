#pragma once

#include <QString>

// The nine characters that stand for a payee's TFN in the lodgement file. New reports hold the
// TFN or one of the substitute codes; reports of older releases may hold the sentence the payee
// chose on the declaration instead, which is mapped to its code here.
namespace TfnField {

inline const QString NotProvided = QStringLiteral("000000000");
inline const QString ApplicationMade = QStringLiteral("111111111");
inline const QString UnderEighteen = QStringLiteral("333333333");
inline const QString Pensioner = QStringLiteral("444444444");
inline const QString NotANumber = QStringLiteral("987654321");

QString lodged(const QString& tfn);

} // namespace TfnField
