#include "declarationreader.h"
#include "formtemplates.h"
#include "pdfformfields.h"
#include "pdfformsaver.h"
#include "pdftexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

PdfFormFields::Fields fieldsOf(const QString& path)
{
    const QByteArray bytes = readAll(path);
    Result<PdfFormFields::Fields> fields = PdfFormFields::read(QByteArrayView(bytes));
    EXPECT_TRUE(fields.ok()) << path.toStdString();
    return fields.ok() ? *fields : PdfFormFields::Fields{};
}

QString valueOf(const PdfFormFields::Fields& fields, const QString& name)
{
    const auto found = fields.find(name);
    return found == fields.end() ? u"<missing>"_s : found->second.value;
}

class PdfFormSaverTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QStringList filesInFolder() const
    {
        return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir m_folder;
};

TEST_F(PdfFormSaverTest, BlankDeclarationAppendsThePayerToTheTemplateBytes)
{
    const QString output = path(u"TFNDeclaration.pdf"_s);
    const Result<QString> saved =
        PdfFormSaver::saveBlankDeclaration({u"Acme Pty Ltd"_s, u"53004085616"_s}, output);
    ASSERT_TRUE(saved.ok()) << saved.failure().detail.toStdString();
    EXPECT_EQ(*saved, PdfTexts::BlankSaved);

    const QByteArray bytes = readAll(output);
    const QByteArray templateBytes = FormTemplates::bytes(FormTemplate::Declaration);
    ASSERT_GT(bytes.size(), templateBytes.size());
    EXPECT_TRUE(bytes.startsWith(templateBytes)) << "not an incremental update";

    const PdfFormFields::Fields fields = fieldsOf(output);
    EXPECT_EQ(valueOf(fields, u"Payer"_s), u"Acme Pty Ltd"_s);
    EXPECT_EQ(valueOf(fields, u"PayerLong"_s), QString());
    EXPECT_EQ(valueOf(fields, u"ABN"_s), u"53 004 085 616"_s);
    EXPECT_EQ(filesInFolder(), QStringList{u"TFNDeclaration.pdf"_s}) << "temporary left behind";
}

} // namespace
