/*
 * Shared helpers for the PDF tests. They locate fixture files, read and write whole files, read a
 * PDF's form fields or one field's value, and build a payee who answered every question.
 */
#pragma once

#include "core/model/ccards.h"
#include "core/model/payeeanswers.h"
#include "pdf/pdfformfields.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// Small helpers the PDF tests share.
namespace PdfTestSupport {

inline QString fixture(const QString& name)
{
    // PARVANE_FIXTURES_DIR is a string literal joined to "/pdf/" at compile time; the name is then
    // added at run time.
    return QStringLiteral(PARVANE_FIXTURES_DIR "/pdf/") + name;
}

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, so a missing output surfaces as a failed
    // comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every field of the PDF at the path by name; fails the test when it cannot be read.
inline PdfFormFields::Fields fieldsOf(const QString& path)
{
    const QByteArray bytes = readAll(path);
    Result<PdfFormFields::Fields> fields = PdfFormFields::read(QByteArrayView(bytes));
    EXPECT_TRUE(fields.ok()) << path.toStdString();
    // An empty map on failure turns each later valueOf into "<missing>" instead of stopping the
    // test.
    return fields.ok() ? *fields : PdfFormFields::Fields{};
}

// The value of one field, or "<missing>" when the form has no such field.
inline QString valueOf(const PdfFormFields::Fields& fields, const QString& name)
{
    const auto found = fields.find(name);
    // "<missing>" differs from the empty string, so a field the form lacks cannot pass for a blank
    // one.
    return found == fields.end() ? QStringLiteral("<missing>") : found->second.value;
}

// A payee who answered every question.
inline CCards samplePayee()
{
    // Every answer is set, Country included, which the declaration has no box for; dates use
    // two-digit days and months.
    CCards s(1);
    s.SetTfn(QStringLiteral("123456782"));
    s.SetSurname(QStringLiteral("Citizen"));
    s.SetFirstName(QStringLiteral("Jane"));
    s.SetSecondName(QStringLiteral("Mary"));
    s.SetPrevSurname(QStringLiteral("Smith"));
    s.SetPrevFirstName(QStringLiteral("Jane"));
    s.SetPrevSecondName(QStringLiteral("M"));
    s.SetEmail(QStringLiteral("jane@example.com"));
    s.SetDobDay(QStringLiteral("05"));
    s.SetDobMonth(QStringLiteral("11"));
    s.SetDobYear(QStringLiteral("1985"));
    s.SetSignedDay(QStringLiteral("02"));
    s.SetSignedMonth(QStringLiteral("01"));
    s.SetSignedYear(QStringLiteral("2021"));
    s.SetAddress1(QStringLiteral("4 Kangaroo Rd"));
    s.SetAddress2(QStringLiteral("Flat 2"));
    s.SetSuburb(QStringLiteral("Glenelg"));
    s.SetState(QStringLiteral("SA"));
    s.SetPostcode(QStringLiteral("5045"));
    s.SetCountry(QStringLiteral("AUSTRALIA"));
    s.SetBasisOfPayment(QStringLiteral("Casual employment"));
    s.SetResidency(QStringLiteral("An Australian resident for tax purposes"));
    s.SetTaxFreeThreshold(PayeeAnswers::Yes);
    s.SetHelpDebt(PayeeAnswers::No);
    s.SetTitle(QStringLiteral("Ms"));
    return s;
}

} // namespace PdfTestSupport
