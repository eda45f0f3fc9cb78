#pragma once

#include "pdfformfields.h"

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

} // namespace PdfTestSupport
