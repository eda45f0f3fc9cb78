#include "core/lodgement/tfnfield.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

struct TfnCase {
    QString stored;
    QString lodged;
};

void PrintTo(const TfnCase& c, std::ostream* os)
{
    *os << '"' << c.stored.toStdString() << '"';
}

class LodgedTfn : public testing::TestWithParam<TfnCase> {};

TEST_P(LodgedTfn, IsAlwaysNineCharactersFromTheStoredText)
{
    const QString lodged = TfnField::lodged(GetParam().stored);
    EXPECT_EQ(lodged.toStdString(), GetParam().lodged.toStdString())
        << "stored: \"" << GetParam().stored.toStdString() << '"';
    EXPECT_EQ(lodged.size(), 9);
}

INSTANTIATE_TEST_SUITE_P(
    TfnField, LodgedTfn,
    testing::Values(
        // Nine-character values: a number stays, anything else is the not-a-number code.
        TfnCase{u"123456782"_s, u"123456782"_s}, TfnCase{u"000000000"_s, u"000000000"_s},
        TfnCase{u"111111111"_s, u"111111111"_s}, TfnCase{u"12345678A"_s, u"987654321"_s},
        TfnCase{u"1234 5678"_s, u"987654321"_s},
        // The numeric value 99999 is the parser's not-a-number sentinel.
        TfnCase{u"000099999"_s, u"987654321"_s}, TfnCase{u"99999"_s, u"987654321"_s},
        // Shorter numbers are zero-filled on the left.
        TfnCase{u"12345678"_s, u"012345678"_s}, TfnCase{u"1"_s, u"000000001"_s},
        TfnCase{u"1234"_s, u"000001234"_s},
        // Empty and the combo's prompt mean "not provided".
        TfnCase{u""_s, u"000000000"_s}, TfnCase{u"Choose"_s, u"000000000"_s},
        TfnCase{u"choose"_s, u"987654321"_s}, TfnCase{u"ABC"_s, u"987654321"_s},
        // Characters outside ASCII are never digits, whatever Unicode thinks.
        TfnCase{u"١٢٣٤٥٦٧٨٩"_s, u"987654321"_s}, TfnCase{u"\u00a012345678"_s, u"987654321"_s},
        // The sentences older reports stored instead of a code.
        TfnCase{u"I have made a separate application/enquiry to the ATO for a new or existing "
                u"TFN"_s,
                u"111111111"_s},
        TfnCase{u"I am claiming an exemption because I am under 18 years of age and do not "
                u"earn enough to pay tax"_s,
                u"333333333"_s},
        TfnCase{u"I am claiming an exemption because I am in receipt of a pension, benefit or "
                u"allowance"_s,
                u"444444444"_s},
        TfnCase{u"I am not providing a TFN"_s, u"000000000"_s},
        TfnCase{u"Payee has not provided a TFN"_s, u"000000000"_s},
        TfnCase{u"(enter TFN here)"_s, u"000000000"_s},
        TfnCase{u"I have made a s"_s, u"111111111"_s},
        // A prefix cut short, or a sentence in other case, is not a match.
        TfnCase{u"I have made a"_s, u"987654321"_s},
        TfnCase{u"i have made a separate application"_s, u"987654321"_s},
        TfnCase{u"I am claiming an exemption"_s, u"987654321"_s},
        TfnCase{u"1234567890"_s, u"987654321"_s}));

} // namespace
