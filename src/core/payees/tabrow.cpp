/*
 * Maps one line of the tab-delimited payee files to and from a payee. ImportColumns pairs each
 * template column after the ID with a field and a conversion, and toPayee cleans and converts each
 * value into a CCards. toExportColumns and joinLine write a payee as a line that the field
 * splitter reads back as the same values.
 */
#include "core/payees/tabrow.h"

#include "core/model/payeeanswers.h"
#include "core/payees/payeecodes.h"
#include "core/validation/fieldchecks.h"

#include <QtGlobal>
#include <array>

using namespace Qt::StringLiterals;
using Field = CCards::Field;

namespace TabRow {

namespace {

// How a template column's cleaned text becomes the stored text; convert maps each rule other than
// AsIs to a PayeeCodes function.
enum class Conversion { AsIs, Upper, DayOrMonth, Year, Residency, Basis, YesNo };

// Entry i of ImportColumns describes fields[i + 1]: for example, entry 9, DobDay, is column 11 of
// the line.
struct Column {
    Field field;
    Conversion conversion;
};

// Columns 2 to 28 of the import template.
constexpr std::array<Column, ColumnCount - 1> ImportColumns = {{
    {Field::PayrollNumber, Conversion::AsIs},   {Field::Tfn, Conversion::AsIs},
    {Field::Surname, Conversion::AsIs},         {Field::FirstName, Conversion::AsIs},
    {Field::SecondName, Conversion::AsIs},      {Field::Title, Conversion::AsIs},
    {Field::PrevSurname, Conversion::AsIs},     {Field::PrevFirstName, Conversion::AsIs},
    {Field::PrevSecondName, Conversion::AsIs},  {Field::DobDay, Conversion::DayOrMonth},
    {Field::DobMonth, Conversion::DayOrMonth},  {Field::DobYear, Conversion::Year},
    {Field::Address1, Conversion::AsIs},        {Field::Address2, Conversion::AsIs},
    {Field::Suburb, Conversion::AsIs},          {Field::Postcode, Conversion::AsIs},
    {Field::State, Conversion::Upper},          {Field::Country, Conversion::Upper},
    {Field::Email, Conversion::AsIs},           {Field::Residency, Conversion::Residency},
    {Field::BasisOfPayment, Conversion::Basis}, {Field::TaxFreeThreshold, Conversion::YesNo},
    {Field::HelpDebt, Conversion::YesNo},       {Field::SignaturePresent, Conversion::YesNo},
    {Field::SignedDay, Conversion::DayOrMonth}, {Field::SignedMonth, Conversion::DayOrMonth},
    {Field::SignedYear, Conversion::Year},
}};

QString convert(Conversion conversion, const QString& value)
{
    switch (conversion) {
    case Conversion::AsIs:
        return value;
    case Conversion::Upper:
        return PayeeCodes::upperCase(value);
    case Conversion::DayOrMonth:
        return PayeeCodes::dayOrMonthFromText(value);
    case Conversion::Year:
        return PayeeCodes::yearFromText(value);
    case Conversion::Residency:
        return PayeeCodes::residencyFromCode(value);
    case Conversion::Basis:
        return PayeeCodes::basisFromCode(value);
    case Conversion::YesNo:
        return PayeeCodes::flagFromYesNo(value);
    }
    // Reached only by a value outside the enum, in which case the text is kept as given.
    return value;
}

// Export columns 2 to 19 are written as stored.
constexpr std::array<Field, 18> ExportPlainColumns = {
    Field::PayrollNumber,  Field::Tfn,      Field::Surname,     Field::FirstName,
    Field::SecondName,     Field::Title,    Field::PrevSurname, Field::PrevFirstName,
    Field::PrevSecondName, Field::DobDay,   Field::DobMonth,    Field::DobYear,
    Field::Address1,       Field::Address2, Field::Suburb,      Field::Postcode,
    Field::State,          Field::Country};

} // namespace

CCards toPayee(const QStringList& fields)
{
    return toPayee(QList<QStringView>(fields.begin(), fields.end()));
}

CCards toPayee(const QList<QStringView>& fields)
{
    Q_ASSERT(fields.size() == ColumnCount);
    // What CleanText gives, without building a string for the usual value that has no surplus
    // blanks and is taken as it is: such a value stays a view into the line.
    std::array<QString, CCards::TextCount> made;
    // made holds each string built for a field, at that field's index, so a value viewing it stays
    // valid until fromTexts reads it.
    CCards::Texts texts;
    for (std::size_t i = 0; i < ImportColumns.size(); ++i) {
        const Column& column = ImportColumns[i];
        const auto at = std::size_t(column.field);
        // fields[0] is the ID column and is skipped, so i + 1 lines entry i up with its column.
        QStringView value = fields[qsizetype(i) + 1].trimmed();
        // Only a value with two adjacent blanks goes through CollapseSpaces; any other value keeps
        // viewing the line.
        if (value.contains(u"  ")) {
            made[at] = CollapseSpaces(value);
            value = made[at];
        }
        if (column.conversion != Conversion::AsIs) {
            // toString copies the value before made[at] is overwritten, so a value that already
            // views made[at] is read intact.
            made[at] = convert(column.conversion, value.toString());
            value = made[at];
        }
        texts[at] = value;
    }
    // NameChanged follows the cleaned previous surname: empty gives No, anything else Yes.
    texts[std::size_t(Field::NameChanged)] =
        texts[std::size_t(Field::PrevSurname)].isEmpty() ? PayeeAnswers::No : PayeeAnswers::Yes;
    texts[std::size_t(Field::Checked)] = u"No";
    return CCards::fromTexts(0, texts);
}

QStringList toExportColumns(const CCards& payee)
{
    QStringList columns;
    columns.reserve(ColumnCount);
    // Column 1 is the ID, 2 to 19 the plain fields, 20 and 21 the coded residency and basis, 22 to
    // 25 four yes/no answers, and 26 to 28 the signing date: 28 in all.
    columns.append(QString::number(payee.GetPayeeId()));
    for (const Field field : ExportPlainColumns)
        columns.append(payee.text(field).toString());
    columns.append(PayeeCodes::residencyToCode(payee.GetResidency()));
    columns.append(PayeeCodes::basisToCode(payee.GetBasisOfPayment()));
    columns.append(PayeeCodes::flagToYesNo(payee.GetTaxFreeThreshold()));
    columns.append(PayeeCodes::flagToYesNo(payee.GetHelpDebt()));
    columns.append(PayeeCodes::flagToYesNo(payee.GetFinancialSupplement()));
    columns.append(PayeeCodes::flagToYesNo(payee.GetSignaturePresent()));
    columns.append(payee.GetSignedDay());
    columns.append(payee.GetSignedMonth());
    columns.append(payee.GetSignedYear());
    return columns;
}

QString joinLine(const QStringList& values)
{
    QString line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            line.append(u'\t');
        const QString& value = values[i];
        // Only a leading quote forces quoting: a"b is written as it is, because the reader starts
        // a quoted field only at a quote.
        const bool quoted = value.startsWith(u'"');
        if (quoted)
            line.append(u'"');
        // For example, the value "A" with its quotes is written as """A""", which the splitter
        // reads back as "A".
        for (const QChar c : value) {
            if (c == u'\t' || c == u'\r' || c == u'\n')
                line.append(u' ');
            else if (c == u'"' && quoted)
                line.append(u"\"\"");
            else
                line.append(c);
        }
        if (quoted)
            line.append(u'"');
    }
    // With no values the line is just CR LF; otherwise, once the reader drops the LF, the CR
    // closes the last field.
    line.append(u"\r\n");
    return line;
}

} // namespace TabRow
