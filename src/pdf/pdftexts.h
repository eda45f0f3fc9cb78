#pragma once

#include "pdf/formfieldvalue.h"

#include <QString>

// Every text the PDF declarations show the user: the messages of the three forms and of the
// import, and the captions of the file dialogs that lead to them. The dialogs and the command
// line take them from here so that the words stay the same everywhere.
namespace PdfTexts {

// Blank declaration for a new payee
inline const QString SelectPayerFirst = QStringLiteral("Please select a Payer first.");
inline const QString BlankSaved =
    QStringLiteral("Saved. \nProvide a copy of this PDF together with the ATO Instructions link to "
                   "your employees.");
inline const QString BlankNotSaved = QStringLiteral(
    "Temp dec not Saved. \nCheck that you have write permission.\n\nTry a different location.");
inline const QString BlankUnknownError =
    QStringLiteral("An unknown error has occurred during \nthe file save process - Ref #1035.");
inline const QString BlankFailed =
    QStringLiteral("An unknown error has occurred during the \nfile save process - Ref #1031.");
inline const QString BlankDefaultName = QStringLiteral("TFNDeclaration");

// Declaration pre-filled from the payee details
inline const QString PrefilledSaved = QStringLiteral("Saved.");
inline const QString PrefilledNotSaved = QStringLiteral(
    "Temp Dec not Saved. \nCheck that you have write permission.\n\nTry a different location.");
inline const QString PrefilledUnknownError =
    QStringLiteral("An unknown error has occurred during \nthe file save process - Ref #1033.");
inline const QString PrefilledFailed =
    QStringLiteral("An unknown error has occurred during \nthe file save process - Ref #1032.");
inline const QString PrefilledDefaultName = QStringLiteral("TFN_Declaration");

// Media form that goes with a lodgement file posted on physical media
inline const QString MediaConfirmation = QStringLiteral(
    "The Media Form is not required when lodging electronically.\nPrint this form only if you "
    "are posting your file to the ATO on usb, cd etc.\n\n\nClick Yes to continue with the Media "
    "Form.");
inline const QString MediaSaved =
    QStringLiteral("Saved.\n\nPrint the form and complete \nSections B, C and D before posting.");
inline const QString MediaNotSaved = QStringLiteral(
    "Temp Media not Saved. \nCheck that you have write permission.\n\nTry a different location.");
// Two spaces before the dash, as the program has always shown it.
inline const QString MediaUnknownError =
    QStringLiteral("An unknown error has occurred during \nthe file save process  - Ref #1003.");
inline const QString MediaFailed =
    QStringLiteral("An unknown error has occurred during \nthe file save process - Ref #1029.");
inline const QString MediaDefaultName = QStringLiteral("MediaForm");

// Added to a form's "Saved." message when a drop-down of the form offers none of the values
// it was given and takes no typed text: the user must know which boxes to complete by hand.
// One line per field, its caption and the value that could not be written.
inline QString leftEmptyNote(const FormFieldValues& leftEmpty)
{
    static const QList<std::pair<QString, QString>> captions = {
        {QStringLiteral("DOB1"), QStringLiteral("Day of birth")},
        {QStringLiteral("DOB2"), QStringLiteral("Month of birth")},
        {QStringLiteral("SignedDay"), QStringLiteral("Day signed")},
        {QStringLiteral("SignedMonth"), QStringLiteral("Month signed")},
    };
    QString note = QStringLiteral(
        "\n\nThe form does not offer these values, so their boxes were left empty; complete "
        "them by hand:");
    for (const FormFieldValue& field : leftEmpty) {
        QString caption = field.name;
        for (const auto& [name, text] : captions) {
            if (name == field.name)
                caption = text;
        }
        note += QStringLiteral("\n") + caption + QStringLiteral(": \"") + field.value +
                QStringLiteral("\"");
    }
    return note;
}

// Save dialogs of all three forms: default suffix and filter (Qt's form of the filter).
inline const QString PdfSuffix = QStringLiteral("pdf");
inline const QString SaveFilter = QStringLiteral("PDF Files (*.pdf);;All Files (*.*)");

// Import of completed declarations
inline const QString ImportDialogTitle = QStringLiteral("Select Payee PDFs to Add");
inline const QString ImportFilter = QStringLiteral("PDF Files: (*.pdf)");

// The message for one declaration that could not be imported, naming the file as the user
// knows it (the file name without its folder).
inline QString importFailed(const QString& displayName)
{
    return QStringLiteral("The Payee in ") + displayName +
           QStringLiteral(" could not imported due to an error in the pdf.");
}

} // namespace PdfTexts
