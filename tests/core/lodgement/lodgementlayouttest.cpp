#include "lodgement/lodgementlayout.h"

#include "lodgement/lodgementrecords.h"
#include "lodgementtestdata.h"

#include <gtest/gtest.h>

using LodgementLayout::RecordType;

namespace {

// The writer's records and the layout table the verifier and the reader use must place every
// field in the same columns with the same width.
class LayoutAgainstWriter : public testing::TestWithParam<RecordType> {};

TEST_P(LayoutAgainstWriter, EveryFieldWhereTheWriterPutsIt)
{
    const Report report = LodgementTestData::report({1});
    const CCards payee = LodgementTestData::payee(1);
    QString text;
    RecordBuilder builder(text);
    switch (GetParam()) {
    case RecordType::IdentRegister1:
        LodgementRecords::identRegister1(builder, report);
        break;
    case RecordType::IdentRegister2:
        LodgementRecords::identRegister2(builder, report);
        break;
    case RecordType::IdentRegister3:
        LodgementRecords::identRegister3(builder, report);
        break;
    case RecordType::Identity:
        LodgementRecords::identity(builder, report);
        break;
    case RecordType::Software:
        LodgementRecords::software(builder);
        break;
    case RecordType::Data:
        ASSERT_TRUE(LodgementRecords::data(builder, payee));
        break;
    case RecordType::FileTotal:
        LodgementRecords::fileTotal(builder, 1);
        break;
    }
    const auto& layout = LodgementLayout::record(GetParam());
    ASSERT_EQ(text.size(), 996);
    ASSERT_EQ(builder.fieldCount(), int(layout.fields.size()));
    EXPECT_EQ(LodgementLayout::typeAt(QStringView(text)), GetParam());
    for (int n = 1; n <= builder.fieldCount(); ++n) {
        const LodgementLayout::Field& field = layout.fields[std::size_t(n - 1)];
        const QStringView written = builder.field(n);
        SCOPED_TRACE(QString::fromUtf16(field.name).toStdString());
        EXPECT_EQ(written.data() - text.constData(), field.first - 1);
        EXPECT_EQ(written.size(), field.width);
        if (field.fill == LodgementLayout::Fill::Constant) {
            EXPECT_EQ(written, QStringView(field.constant));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllRecords, LayoutAgainstWriter,
                         testing::Values(RecordType::IdentRegister1, RecordType::IdentRegister2,
                                         RecordType::IdentRegister3, RecordType::Identity,
                                         RecordType::Software, RecordType::Data,
                                         RecordType::FileTotal));

TEST(LodgementLayout, KnowsARecordOnlyByLengthMarkAndIdentifier)
{
    EXPECT_EQ(LodgementLayout::typeAt(QByteArrayView("996DATA1234")), RecordType::Data);
    EXPECT_EQ(LodgementLayout::typeAt(QByteArrayView("996FILE-TOTAL")), RecordType::FileTotal);
    EXPECT_FALSE(LodgementLayout::typeAt(QByteArrayView("995DATA")).has_value());
    EXPECT_FALSE(LodgementLayout::typeAt(QByteArrayView("996DAT")).has_value());
    EXPECT_FALSE(LodgementLayout::typeAt(QByteArrayView("")).has_value());
    EXPECT_FALSE(LodgementLayout::typeAt(QStringView(u"996D\u0141TA")).has_value());
}

} // namespace
