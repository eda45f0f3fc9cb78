#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The answers a payee record holds for the declaration's multiple-choice questions, exactly as
// the payee details dialog lists them. The rules, the lodgement letters, the tab-delimited codes
// and the PDF forms all compare against these texts.
namespace PayeeAnswers {

inline const QString FullTime = QStringLiteral("Full-time employment");
inline const QString PartTime = QStringLiteral("Part-time employment");
inline const QString Casual = QStringLiteral("Casual employment");
inline const QString LabourHire = QStringLiteral("Labour Hire");
inline const QString Superannuation = QStringLiteral("Superannuation or annuity income stream");

inline const QString AustralianResident = QStringLiteral("An Australian resident for tax purposes");
inline const QString ForeignResident = QStringLiteral("A foreign resident for tax purposes");
inline const QString WorkingHolidayMaker = QStringLiteral("A working holiday maker");

// The yes/no answers (name changed, tax-free threshold, HELP debt, signature present) as the
// record holds them.
inline const QString Yes = QStringLiteral("1");
inline const QString No = QStringLiteral("0");
inline bool IsYesOrNo(QStringView answer)
{
    return answer == Yes || answer == No;
}

// In the order of the dialog's drop-down lists.
inline const QStringList BasisOfPaymentValues = {FullTime, PartTime, LabourHire, Superannuation,
                                                 Casual};
inline const QStringList ResidencyValues = {AustralianResident, ForeignResident,
                                            WorkingHolidayMaker};

} // namespace PayeeAnswers
