/*
 * Shared helpers for the lodgement tests. sample loads the sample report, and lodge generates its
 * lodgement file at a fixed moment, so the bytes are the same every run. put overwrites bytes at a
 * record and column so that a test can damage a file. Variant describes changes to payees and to
 * the report; variants lists them for parameterised tests, which caseName names.
 */
#pragma once

#include "core/lodgement/lodgementgenerator.h"
#include "core/model/reportfile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

// Lodgement files to read back: the sample report's, and the sample changed so that every code
// and every kind of value a clean file can carry turns up.
namespace LodgementFileData {

using namespace Qt::StringLiterals;

inline Report sample()
{
    // A failed load fails the calling test but returns an empty Report, so the test goes on.
    auto report = ReportFile::load(QStringLiteral(PARVANE_SOURCE_DIR "/samples/sample.tfnr"));
    EXPECT_TRUE(report.ok());
    return report.ok() ? std::move(report).value() : Report();
}

inline QByteArray lodge(const Report& report)
{
    // The fixed date and time make the generated bytes repeatable.
    auto file = LodgementGenerator::generate(report, QDateTime(QDate(2024, 11, 23), QTime(10, 15)));
    EXPECT_TRUE(file.ok()) << (file.ok() ? std::string() : file.message().toStdString());
    // On failure the message is streamed and empty bytes are returned.
    return file.ok() ? file->bytes() : QByteArray();
}

inline QByteArray sampleFile()
{
    return lodge(sample());
}

// Puts `text` at byte column `column` (from 1) of record `number`.
inline void put(QByteArray& file, int number, int column, QByteArrayView text)
{
    // Records are taken as 996 bytes each: record 2 at column 5 is offset 996 + 4 = 1000. Exactly
    // text.size() bytes are replaced, so the file keeps its length.
    file.replace(qsizetype(number - 1) * 996 + column - 1, text.size(), text.toByteArray());
}

// Names a parameterised case after its `name`, which is written as an identifier.
inline constexpr auto caseName = [](const auto& test) { return std::string(test.param.name); };

struct Variant {
    const char* name;
    // Payee, field and the value put there.
    std::vector<std::tuple<int, CCards::Field, const char16_t*>> payeeChanges;
    // Optional; it runs after the payee changes.
    std::function<void(Report&)> reportChange = {};

    void change(Report& report) const
    {
        // FindPayee's result is used without a check, so every payee number must be one the sample
        // has.
        for (const auto& [payee, field, value] : payeeChanges)
            report.FindPayee(payee)->setText(field, QString::fromUtf16(value));
        if (reportChange)
            reportChange(report);
    }
};

// The payees of the sample are 1, 2, 3, 5, 7, 8, 9.
inline std::vector<Variant> variants()
{
    using F = CCards::Field;
    // The first variant leaves the sample unchanged; each other variant is named for what its
    // changes make the file carry.
    return {
        {"Sample", {}},
        {"NoPayees", {}, [](Report& r) { r.ClearPayees(); }},
        {"SubstituteTfns",
         {{1, F::Tfn, u"000000000"},
          {2, F::Tfn, u"111111111"},
          {3, F::Tfn, u"333333333"},
          {5, F::Tfn, u"444444444"},
          {7, F::Tfn, u"987654321"}}},
        {"EveryBasisAndResidency",
         {{1, F::BasisOfPayment, u"Full-time employment"},
          {2, F::BasisOfPayment, u"Labour Hire"},
          {3, F::BasisOfPayment, u"Superannuation or annuity income stream"},
          {3, F::Residency, u"A foreign resident for tax purposes"},
          {3, F::TaxFreeThreshold, u"0"},
          {5, F::Residency, u"A working holiday maker"},
          {5, F::TaxFreeThreshold, u"0"},
          {5, F::HelpDebt, u"1"}}},
        {"OverseasUndatedUnsigned",
         {{8, F::State, u"OTH"},
          {8, F::Postcode, u"9999"},
          {8, F::Country, u"NEW ZEALAND"},
          {8, F::SignaturePresent, u"0"},
          {8, F::SignedDay, u""},
          {8, F::SignedMonth, u""},
          {8, F::SignedYear, u""},
          {8, F::Email, u""},
          {8, F::PayrollNumber, u""}}},
        {"PreviousNamesNtPostcode",
         {{9, F::PrevSurname, u"Ahmed"},
          {9, F::PrevFirstName, u"Aisha"},
          {9, F::NameChanged, u"1"},
          {9, F::State, u"NT"},
          {9, F::Postcode, u"0800"}}},
        {"WpnPayerBareSupplier",
         {},
         [](Report& r) {
             // Changes the payer's ABN, key and branch together.
             r.SetPayerAbn(u"00123456782"_s);
             r.SetPayerKey(u"00123456782002"_s);
             r.SetPayerBranch(u"002"_s);
             // Clears each listed field by calling its setter through a member-function pointer
             // with an empty QString.
             for (auto set : {&Report::SetFileReference, &Report::SetSupplierGatewayId,
                              &Report::SetSupplierStreet2, &Report::SetSupplierFax})
                 (r.*set)({});
         }},
    };
}

} // namespace LodgementFileData
