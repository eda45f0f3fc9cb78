#pragma once

#include "lodgement/lodgementgenerator.h"
#include "model/reportfile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// Lodgement files to read back: the sample report's, and the sample changed so that every code
// and every kind of value a clean file can carry turns up.
namespace LodgementFileData {

inline Report sample()
{
    auto report = ReportFile::load(QStringLiteral(PARVANE_SOURCE_DIR "/samples/sample.tfnr"));
    EXPECT_TRUE(report.ok());
    return report.ok() ? std::move(report).value() : Report();
}

inline QByteArray lodge(const Report& report)
{
    auto file = LodgementGenerator::generate(report, QDateTime(QDate(2024, 11, 23), QTime(10, 15)));
    EXPECT_TRUE(file.ok()) << (file.ok() ? std::string() : file.message().toStdString());
    return file.ok() ? file->bytes() : QByteArray();
}

inline QByteArray sampleFile()
{
    return lodge(sample());
}

// Record `number` (from 1) of a file of 996-byte records.
inline QByteArray recordOf(const QByteArray& file, int number)
{
    return file.mid(qsizetype(number - 1) * 996, 996);
}

// Puts `text` at byte column `column` (from 1) of record `number`.
inline void put(QByteArray& file, int number, int column, QByteArrayView text)
{
    file.replace(qsizetype(number - 1) * 996 + column - 1, text.size(), text.toByteArray());
}

struct Variant {
    const char* name;
    std::function<void(Report&)> change;
};

// The payees of the sample are 1, 2, 3, 5, 7, 8, 9.
inline std::vector<Variant> variants()
{
    const auto payee = [](Report& report, int id, const std::function<void(CCards&)>& change) {
        CCards copy = *report.FindPayee(id);
        change(copy);
        report.PutPayee(copy);
    };
    return {
        {"sample", [](Report&) {}},
        {"no payees", [](Report& r) { r.ClearPayees(); }},
        {"substitute TFNs",
         [=](Report& r) {
             payee(r, 1, [](CCards& p) { p.SetTfn(QStringLiteral("000000000")); });
             payee(r, 2, [](CCards& p) { p.SetTfn(QStringLiteral("111111111")); });
             payee(r, 3, [](CCards& p) { p.SetTfn(QStringLiteral("333333333")); });
             payee(r, 5, [](CCards& p) { p.SetTfn(QStringLiteral("444444444")); });
             payee(r, 7, [](CCards& p) { p.SetTfn(QStringLiteral("987654321")); });
         }},
        {"every basis and residency",
         [=](Report& r) {
             payee(r, 1,
                   [](CCards& p) { p.SetBasisOfPayment(QStringLiteral("Full-time employment")); });
             payee(r, 2, [](CCards& p) { p.SetBasisOfPayment(QStringLiteral("Labour Hire")); });
             payee(r, 3, [](CCards& p) {
                 p.SetBasisOfPayment(QStringLiteral("Superannuation or annuity income stream"));
                 p.SetResidency(QStringLiteral("A foreign resident for tax purposes"));
                 p.SetTaxFreeThreshold(QStringLiteral("0"));
             });
             payee(r, 5, [](CCards& p) {
                 p.SetResidency(QStringLiteral("A working holiday maker"));
                 p.SetTaxFreeThreshold(QStringLiteral("0"));
                 p.SetHelpDebt(QStringLiteral("1"));
             });
         }},
        {"overseas address, undated and unsigned",
         [=](Report& r) {
             payee(r, 8, [](CCards& p) {
                 p.SetState(QStringLiteral("OTH"));
                 p.SetPostcode(QStringLiteral("9999"));
                 p.SetCountry(QStringLiteral("NEW ZEALAND"));
                 p.SetSignaturePresent(QStringLiteral("0"));
                 p.SetSignedDay({});
                 p.SetSignedMonth({});
                 p.SetSignedYear({});
                 p.SetEmail({});
                 p.SetPayrollNumber({});
             });
         }},
        {"previous names, NT postcode",
         [=](Report& r) {
             payee(r, 9, [](CCards& p) {
                 p.SetPrevSurname(QStringLiteral("Ahmed"));
                 p.SetPrevFirstName(QStringLiteral("Aisha"));
                 p.SetNameChanged(QStringLiteral("1"));
                 p.SetState(QStringLiteral("NT"));
                 p.SetPostcode(QStringLiteral("0800"));
             });
         }},
        {"WPN payer, bare supplier",
         [](Report& r) {
             r.SetPayerAbn(QStringLiteral("00123456782"));
             r.SetPayerKey(QStringLiteral("00123456782002"));
             r.SetPayerBranch(QStringLiteral("002"));
             r.SetFileReference({});
             r.SetSupplierGatewayId({});
             r.SetSupplierStreet2({});
             r.SetSupplierFax({});
         }},
    };
}

} // namespace LodgementFileData
