/*
 * Checks that the LodgementLayout table matches what the LodgementRecords writers actually
 * produce. For each record type, the layout test writes one record through a RecordBuilder and
 * compares every field's start column, width and constant text with the table entry. It also
 * confirms that typeAt identifies the record. A second test pins down how typeAt recognises a
 * record from its leading "996" length mark and identifier alone. Any column change in the writers
 * or the table must be made in both for these tests to pass.
 */
#include "core/lodgement/lodgementlayout.h"

#include "core/lodgement/lodgementrecords.h"
#include "lodgementtestdata.h"

#include <functional>
#include <gtest/gtest.h>

using LodgementLayout::RecordType;

namespace {

// The writer's records and the layout table the verifier and the reader use must place every
// field in the same columns with the same width.
class LayoutAgainstWriter : public testing::TestWithParam<int> {};

TEST_P(LayoutAgainstWriter, EveryFieldWhereTheWriterPutsIt)
{
    const Report report = LodgementTestData::report({1});
    // The writers must be listed in RecordType order, because the test parameter is used both as
    // an index here and as the RecordType value.
    const std::function<void(RecordBuilder&)> writers[] = {
        [&](RecordBuilder& b) { LodgementRecords::identRegister1(b, report); },
        [&](RecordBuilder& b) { LodgementRecords::identRegister2(b, report); },
        [&](RecordBuilder& b) { LodgementRecords::identRegister3(b, report); },
        [&](RecordBuilder& b) { LodgementRecords::identity(b, report); },
        [](RecordBuilder& b) { LodgementRecords::software(b); },
        [](RecordBuilder& b) {
            // ASSERT inside the lambda only leaves the lambda, but a refused DATA record still
            // fails the test.
            ASSERT_TRUE(LodgementRecords::data(b, LodgementTestData::payee(1)));
        },
        [](RecordBuilder& b) { LodgementRecords::fileTotal(b, 1); },
    };
    // The static_assert stops compilation if a record type is added to the layout without a
    // matching writer here.
    static_assert(sizeof(writers) / sizeof(writers[0]) == LodgementLayout::RecordTypeCount);
    const auto type = RecordType(GetParam());
    QString text;
    RecordBuilder builder(text);
    writers[GetParam()](builder);
    const auto& layout = LodgementLayout::record(type);
    // Every writer must fill exactly 996 characters before field columns can be compared.
    ASSERT_EQ(text.size(), 996);
    // The builder's field count must equal the table's, so the loop covers every field the table
    // lists.
    ASSERT_EQ(builder.fieldCount(), int(layout.fields.size()));
    EXPECT_EQ(LodgementLayout::typeAt(QStringView(text)), type);
    for (int n = 1; n <= builder.fieldCount(); ++n) {
        const LodgementLayout::Field& field = layout.fields[std::size_t(n - 1)];
        const QStringView written = builder.field(n);
        SCOPED_TRACE(QString::fromUtf16(field.name).toStdString());
        // Field.first is a 1-based column, so a field starting at column 18 must sit 17 characters
        // from the start of the text.
        EXPECT_EQ(written.data() - text.constData(), field.first - 1);
        EXPECT_EQ(written.size(), field.width);
        // Constant fields, such as the length mark and identifier, must also match their text
        // exactly.
        if (field.fill == LodgementLayout::Fill::Constant) {
            EXPECT_EQ(written, QStringView(field.constant));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllRecords, LayoutAgainstWriter,
                         testing::Range(0, LodgementLayout::RecordTypeCount));

TEST(LodgementLayout, KnowsARecordOnlyByLengthMarkAndIdentifier)
{
    // Recognition uses only the leading "996" and the identifier prefix, so trailing characters
    // after "DATA" do not matter.
    EXPECT_EQ(LodgementLayout::typeAt(QByteArrayView("996DATA1234")), RecordType::Data);
    EXPECT_EQ(LodgementLayout::typeAt(QByteArrayView("996FILE-TOTAL")), RecordType::FileTotal);
    // A different length mark, a truncated identifier or empty input gives no type rather than a
    // guess.
    EXPECT_FALSE(LodgementLayout::typeAt(QByteArrayView("995DATA")).has_value());
    EXPECT_FALSE(LodgementLayout::typeAt(QByteArrayView("996DAT")).has_value());
    EXPECT_FALSE(LodgementLayout::typeAt(QByteArrayView("")).has_value());
    // A non-ASCII letter inside the identifier means the text no longer matches any known
    // identifier.
    EXPECT_FALSE(LodgementLayout::typeAt(QStringView(u"996D\u0141TA")).has_value());
}

} // namespace
