#pragma once

#include <QString>

// The answers a payee record holds for the multiple-choice questions of the declaration, as
// the payee details dialog lists them. The forms mark one box for each of them.
namespace DeclarationAnswers {

inline const QString Mr = QStringLiteral("Mr");
inline const QString Mrs = QStringLiteral("Mrs");
inline const QString Miss = QStringLiteral("Miss");
inline const QString Ms = QStringLiteral("Ms");

// Yes/no answers as the dialog's buttons name them (the record holds PayeeAnswers::Yes and
// PayeeAnswers::No).
inline const QString Yes = QStringLiteral("Yes");
inline const QString No = QStringLiteral("No");

} // namespace DeclarationAnswers
