#pragma once

#include "core/io/writeaccessmessages.h"

#include <QString>

// What the lodgement file and summary steps tell the user, word for word. Clerks and the tax
// office's help desk quote these texts, so they never change.
namespace LodgementMessages {

inline const QString PayerNotInList =
    QStringLiteral("The current Payer in this Report is not in the Payer List. \nPlease Add this "
                   "Payer to the Payer List or select a different Payer.");
inline const QString PayerEmailMissing = QStringLiteral(
    "The Payer does not have an email address recorded. The ATO now require an email address. "
    "Please open the Payer in the PayerList and update with an email address.");
inline const QString PayeeResidencyUnknown =
    QStringLiteral("An error has occurred with one of the Payees. Please contact vendor about "
                   "this error - Ref #233");
inline const QString SizeProblem =
    QStringLiteral("There is a problem with the size of this file.\nPlease send a copy to the "
                   "Vendor so the cause can be determined.");

inline const QString& AccessDenied = WriteAccessMessages::AccessDenied;
inline const QString LodgementNotCreated = QStringLiteral("File was not saved - Ref #222.");
inline const QString LodgementSaved = QStringLiteral("TFNDEC lodgement file saved.");
inline const QString LodgementWriteFailed =
    QStringLiteral("An unknown error has occurred during \nthe file save process - Ref #1004.");

inline const QString NoSummary =
    QStringLiteral("No Summary to Print. \n\nPlease generate the TFNDEC for the ATO first.");
// The lodgement file and its summary written together (the command line's --summary): one
// is never replaced without the other.
inline const QString LodgementNotWrittenWithoutSummary = QStringLiteral(
    "The lodgement file was not written either: it is written only together with its summary.");
inline const QString SummaryNotCreated = QStringLiteral("File was not Saved.");
inline const QString SummarySaved = QStringLiteral("Summary file saved.");
inline const QString SummaryWriteFailed =
    QStringLiteral("An unknown error has occurred during \nthe export process - Ref #1005.");

} // namespace LodgementMessages
