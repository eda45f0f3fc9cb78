#pragma once

#include "core/io/writeaccessmessages.h"

#include <QString>

// The payer list's own words: every message the payer list, the add and edit payer dialogs and
// the report's payer check show, and the captions of the export and import file dialogs.
namespace PayerMessages {

using namespace Qt::StringLiterals;

// Loading the live list or an import file.
inline const QString UnableToLoad = u"Unable to load Payer data from file"_s;
inline const QString LoadFailedInListDialog =
    u"An error has occurred while trying to \nload Payer List data from file  - Ref #1015."_s;
inline const QString LoadFailedAtReportOpen =
    u"An error has occurred while trying to load Payer List data from file."_s;
inline const QString ImportFailed =
    u"An error has occurred while trying to load \nPayer List data from file - Ref #1016."_s;
inline const QString ImportOpenFailed =
    u"An error has occurred while trying to load \nPayer List data from file - Ref #1016b."_s;

// A live file that is there but cannot be read (%1: the system's reason): the list is not
// taken for empty, and nothing is saved over it until it can be read.
inline const QString CannotRead = u"cannot read the payer list: %1"_s;
// Another copy of the program is changing the list (%1: who, and since when).
inline const QString InUse =
    u"The payer list is being changed by another copy of Parvane: %1.\n\nPlease try again in a "
    u"moment."_s;
// The live file was damaged: it was kept under another name (%1) before the list was saved.
inline const QString DamagedFileKept =
    u"The payer list file was damaged. A copy of it as it was has been kept as %1."_s;

// Saving the live list. Earlier releases reported nothing here; telling the user keeps a
// change that did not reach the disk from passing for a saved one.
inline const QString SaveFailed =
    u"An error has occurred while trying to save \nPayer List data to file."_s;

// Export.
inline const QString ExportComplete = u"Export complete."_s;
inline const QString& ExportAccessDenied = WriteAccessMessages::AccessDenied;
inline const QString& ExportCannotOpen = WriteAccessMessages::CannotWrite;
inline const QString ExportFailed =
    u"An unknown error has occurred \nduring the export process - Ref #1017."_s;

// Import: asked once for every imported record whose key the list already holds.
QString ImportDuplicateQuestion(const QString& key, const QString& importedLegalName);

// The write-access probe failed (string 130 of earlier releases).
inline const QString NoWriteAccess =
    u"You do not currently have WRITE access to this location, so Parvane cannot make any changes to the Payer List.\n\r\n\rYou must have WRITE access to the location where the Payer List is stored. Please select a new location under File > Preferences > Browse 3.\n\r\n\rOtherwise you may need restart this program and run it as Administrator, or see your Network Administrator to obtain WRITE permission to this location."_s;

// The payer list dialog's refusals and question.
inline const QString NoPayersToRemove = u"There are no Payers to Remove."_s;
inline const QString TickPayerToRemove =
    u"Please place a tick next to the \nPayer you want to Remove."_s;
inline const QString NoPayersToEdit = u"There are no Payers to Edit."_s;
inline const QString TickPayerToEdit =
    u"Please place a tick next to the \nPayer you want to edit."_s;
inline const QString TickPayerForReport =
    u"Please place a tick next to the \nPayer you want to use for this Report."_s;
inline const QString SelectOnePayerOnly = u"Please select one Payer only."_s;
inline const QString ConfirmRemove = u"Are you sure you want to remove this Payer?"_s;

// The add and edit payer dialogs.
inline const QString DuplicateKey =
    u"A Payer with this ABN/Branch combination already exists in the Payer List.\r\n\r\nYou should use or edit the existing Payer."_s;
inline const QString CorrectMarkedFields =
    u"Please correct all fields marked with an 'E' and press Save again."_s;
inline const QString AddSaveFailed = u"An unknown error has occurred - Ref #1007."_s;
inline const QString AddSaveFailedOther = u"An unknown error has occurred - Ref #1008."_s;
inline const QString AddOpenFailed = u"An unknown error has occurred - Ref #1009."_s;
inline const QString AddOpenFailedOther = u"An unknown error has occurred - Ref #1010."_s;
inline const QString EditSaveFailed = u"An unknown error has occurred  - Ref #1011."_s;
inline const QString EditSaveFailedOther = u"An unknown error has occurred - Ref #1012."_s;
inline const QString EditOpenFailed = u"An unknown error has occurred - Ref #1013."_s;
inline const QString EditOpenFailedOther = u"An unknown error has occurred - Ref #1014."_s;

// The report's payer.
inline const QString PayerNotInList =
    u"This Payer in this Report is not in the current Payer List. \r\n\r\nYou must add this Payer to the Payer List or select a Payer from the current Payer List if you intend to generate any files."_s;
inline const QString PayerAbnChanged =
    u"The Payer's ABN has been changed as per the current Payer List"_s;
inline const QString PayerDetailsNotUpdated =
    u"Change of Payer Details have not been updated for this Report. \r\n\r\nDo you want update the Payer Details in this Report before closing this screen?"_s;

} // namespace PayerMessages

// The export and import file dialogs.
namespace PayerFileDialogs {

using namespace Qt::StringLiterals;

inline const QString ExportTitle = u"Save Payer List Export File"_s;
inline const QString ExportDefaultName = u"PayerListExport"_s;
inline const QString ImportTitle = u"Payer List Exported File"_s;
inline const QString ImportDefaultName = u"PayerList"_s;
inline const QString DefaultSuffix = u"mpl"_s;
// "MPL Files (*.mpl)|*.mpl|All Files (*.*)|*.*||" in Qt's filter form.
inline const QString NameFilter = u"MPL Files (*.mpl);;All Files (*.*)"_s;

} // namespace PayerFileDialogs
