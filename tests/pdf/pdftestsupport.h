#pragma once

#include "pdf/declarationsnapshot.h"
#include "pdf/pdfformfields.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// Small helpers the PDF tests share.
namespace PdfTestSupport {

inline QString fixture(const QString& name)
{
    return QStringLiteral(PARVANE_FIXTURES_DIR "/pdf/") + name;
}

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every field of the PDF at the path by name; fails the test when it cannot be read.
inline PdfFormFields::Fields fieldsOf(const QString& path)
{
    const QByteArray bytes = readAll(path);
    Result<PdfFormFields::Fields> fields = PdfFormFields::read(QByteArrayView(bytes));
    EXPECT_TRUE(fields.ok()) << path.toStdString();
    return fields.ok() ? *fields : PdfFormFields::Fields{};
}

// The value of one field, or "<missing>" when the form has no such field.
inline QString valueOf(const PdfFormFields::Fields& fields, const QString& name)
{
    const auto found = fields.find(name);
    return found == fields.end() ? QStringLiteral("<missing>") : found->second.value;
}

// A payee who answered every question.
inline DeclarationSnapshot sampleSnapshot()
{
    DeclarationSnapshot s;
    s.tfn = QStringLiteral("123456782");
    s.surname = QStringLiteral("Citizen");
    s.firstName = QStringLiteral("Jane");
    s.otherGivenNames = QStringLiteral("Mary");
    s.prevSurname = QStringLiteral("Smith");
    s.prevFirstName = QStringLiteral("Jane");
    s.prevOtherGivenNames = QStringLiteral("M");
    s.email = QStringLiteral("jane@example.com");
    s.dobDay = QStringLiteral("05");
    s.dobMonth = QStringLiteral("11");
    s.dobYear = QStringLiteral("1985");
    s.signedDay = QStringLiteral("02");
    s.signedMonth = QStringLiteral("01");
    s.signedYear = QStringLiteral("2021");
    s.address1 = QStringLiteral("4 Kangaroo Rd");
    s.address2 = QStringLiteral("Flat 2");
    s.suburb = QStringLiteral("Glenelg");
    s.state = QStringLiteral("SA");
    s.postcode = QStringLiteral("5045");
    s.country = QStringLiteral("AUSTRALIA");
    s.basisOfPayment = QStringLiteral("Casual employment");
    s.residency = QStringLiteral("An Australian resident for tax purposes");
    s.taxFreeThreshold = QStringLiteral("Yes");
    s.helpDebt = QStringLiteral("No");
    s.title = QStringLiteral("Ms");
    return s;
}

} // namespace PdfTestSupport
