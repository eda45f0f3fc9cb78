#pragma once

#include <QString>
#include <array>

class CCards;

// The texts of one row of the payee list, as the list shows them and as "Copy to Clipboard"
// copies them: "Payee ID", "Emp No", "Surname", "Given Name", "TFN", "Date Signed", "Checked".
struct PayeeListRow {
    // Whether lists show the whole TFN or only its last three digits (a preference).
    enum class TfnShown { Full, LastThree };
    enum Column { PayeeId, EmpNo, Surname, GivenName, Tfn, DateSigned, Checked, ColumnCount };

    std::array<QString, ColumnCount> columns;

    static PayeeListRow fromPayee(const CCards& payee, TfnShown shown = TfnShown::Full);

    // A nine-character TFN in three groups of three separated by single blanks; anything else
    // as stored. With LastThree every digit but the last three is shown as '*': "*** *** 782".
    static QString tfnText(const QString& tfn, TfnShown shown = TfnShown::Full);
    // DD/MM/YYYY when the stored day, month and year form a real date (a part that is not
    // wholly a decimal number counts as 0); empty otherwise.
    static QString dateText(const QString& day, const QString& month, const QString& year);
};
