#pragma once

// Every dialog that one window opens from another. A dialog is opened by its kind through the
// DialogOpener, never by constructing its class in the window that opens it, so that a window
// can be tested without its children and a child can be added without editing its opener.
enum class DialogKind {
    // The seven steps of a report, in the order of the main window.
    ReportPayer,
    ChooseDate,
    PayeeList,
    Supplier,
    FileReference,
    DataReview,
    GenerateFiles,
    // Opened from the foot of the main window and from the menu.
    OutlineOfProcess,
    PdfDeclaration,
    Preferences,
    About,
    VerifyLodgement, // File > Verify Lodgement File...
    // Opened by other dialogs.
    PayerList,
    AddPayer,
    EditPayer,
    PayeeDetails,
    AddPayeeChooser,
    SpreadsheetImport, // the add-payee chooser's spreadsheet way
};
