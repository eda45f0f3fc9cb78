/*
 * These tests cover SupplierRules. clean normalises entered supplier details, and check returns
 * the fields that fail plus an ABN notice. The AbnRule passed to check decides whether a WPN is
 * accepted in the ABN field. toReport and fromReport copy the details into and out of a Report.
 * validSupplier gives a baseline that passes, and marksWith alters one field of it, cleans, checks
 * and returns the marked fields, so each expectation isolates one rule. Some tests call check on
 * uncleaned details to show what clean does not cover.
 */
#include "core/validation/supplierrules.h"

#include "core/validation/fieldchecks.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using SupplierRules::Details;
using Field = Report::SupplierField;

namespace {

// The baseline fills every required field and leaves Street2, Fax, Email, Country, PostalCountry
// and GatewayId empty, so a passing result also shows that those fields may be blank.
Details validSupplier()
{
    Details d;
    // Details is indexed by the field enumerator cast to size_t; the lambda keeps that cast in one
    // place.
    auto set = [&d](Field f, const QString& v) { d[std::size_t(f)] = v; };
    set(Field::Name, u"Orrindale Payroll Services"_s);
    set(Field::Abn, u"51824753556"_s);
    set(Field::Street1, u"12 High St"_s);
    set(Field::Suburb, u"Carlton"_s);
    set(Field::State, u"VIC"_s);
    set(Field::Postcode, u"3053"_s);
    set(Field::Postal1, u"PO Box 7"_s);
    set(Field::PostalSuburb, u"Carlton"_s);
    set(Field::PostalState, u"VIC"_s);
    set(Field::PostalPostcode, u"3053"_s);
    set(Field::ContactName, u"Jo Citizen"_s);
    set(Field::ContactPhone, u"03 9123 4567"_s);
    return d;
}

// The default rule is AbnOrWpn, the more lenient of the two, so a mark here comes from the changed
// field and not from the baseline ABN being judged under the stricter rule.
std::vector<Field> marksWith(Field field, const QString& value,
                             SupplierRules::AbnRule rule = SupplierRules::AbnRule::AbnOrWpn)
{
    Details d = validSupplier();
    d[std::size_t(field)] = value;
    // Cleaning before checking means spaces, letter case and surrounding blanks in the value are
    // normalised as they would be for real input; an empty result means every field passed.
    return SupplierRules::check(SupplierRules::clean(d), rule).marked;
}

TEST(SupplierRules, AValidSupplierPasses)
{
    // AbnOnly is the stricter rule, yet the baseline ABN still passes with no notice.
    const auto outcome = SupplierRules::check(validSupplier(), SupplierRules::AbnRule::AbnOnly);
    EXPECT_TRUE(outcome.passed());
    EXPECT_TRUE(outcome.abnNotice.isEmpty());
}

struct PhoneCase {
    const char16_t* text;
    bool valid;
};

class Telephone : public ::testing::TestWithParam<PhoneCase> {};

// Going by the table, only ten digits laid out as 2-4-4 or 4-3-3 groups with single spaces pass;
// no spaces, dashes, a letter, other groupings, a doubled space or empty text all fail. The
// streamed text names the failing row.
TEST_P(Telephone, LayoutAndDigits)
{
    EXPECT_EQ(SupplierRules::IsValidTelephone(QString::fromUtf16(GetParam().text)),
              GetParam().valid)
        << QString::fromUtf16(GetParam().text).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, Telephone,
    ::testing::Values(PhoneCase{u"03 9123 4567", true}, PhoneCase{u"0412 345 678", true},
                      PhoneCase{u"0391234567", false}, PhoneCase{u"03-9123-4567", false},
                      PhoneCase{u"0412-345-678", false}, PhoneCase{u"03 9123 456X", false},
                      PhoneCase{u"039 123 4567", false}, PhoneCase{u"03 91234 567", false},
                      PhoneCase{u"03  9123 456", false}, PhoneCase{u"", false}));

TEST(SupplierRules, WpnPassesUpdateButNotSetAsDefault)
{
    // "00" and a valid nine-digit WPN (checked with the TFN weights).
    EXPECT_TRUE(marksWith(Field::Abn, u"00 123 456 782"_s).empty());
    // The same digits without spaces are marked under AbnOnly, so a WPN is accepted only under
    // AbnOrWpn. The spaced form above passes because clean removes the spaces.
    const auto marked = marksWith(Field::Abn, u"00123456782"_s, SupplierRules::AbnRule::AbnOnly);
    EXPECT_EQ(marked, std::vector<Field>{Field::Abn});
}

TEST(SupplierRules, AbnIsCheckedWithoutItsSpaces)
{
    EXPECT_TRUE(marksWith(Field::Abn, u"51 824 753 556"_s).empty());
    // Changing only the last digit makes the ABN fail its check while its length stays eleven.
    EXPECT_EQ(marksWith(Field::Abn, u"51 824 753 557"_s), std::vector<Field>{Field::Abn});
    // Ten digits fails on length alone.
    EXPECT_EQ(marksWith(Field::Abn, u"5182475355"_s), std::vector<Field>{Field::Abn});
    // A lone space cleans to empty, and the empty ABN is still marked, so the field is required.
    EXPECT_EQ(marksWith(Field::Abn, u" "_s), std::vector<Field>{Field::Abn});
}

TEST(SupplierRules, ElevenCharactersThatAreNotDigitsBringTheAbnNotice)
{
    Details d = validSupplier();
    d[std::size_t(Field::Abn)] = u"5182475355X"_s;
    // Checked without clean, eleven characters with a letter both mark the field and set abnNotice
    // to AbnFormatMessage.
    const auto outcome = SupplierRules::check(d, SupplierRules::AbnRule::AbnOnly);
    EXPECT_TRUE(outcome.isMarked(Field::Abn));
    EXPECT_EQ(outcome.abnNotice, AbnFormatMessage);
}

TEST(SupplierRules, FaxIsOptionalButMustBeATelephoneNumber)
{
    // An empty fax passes, but a filled one must meet the telephone layout, whereas the contact
    // phone is required.
    EXPECT_TRUE(marksWith(Field::Fax, u""_s).empty());
    EXPECT_EQ(marksWith(Field::Fax, u"12345678"_s), std::vector<Field>{Field::Fax});
    EXPECT_EQ(marksWith(Field::ContactPhone, u""_s), std::vector<Field>{Field::ContactPhone});
}

TEST(SupplierRules, PostalBlock)
{
    EXPECT_EQ(marksWith(Field::PostalPostcode, u"305"_s),
              std::vector<Field>{Field::PostalPostcode});
    // The postal country is marked when foreign, while lower-case australia is accepted.
    EXPECT_EQ(marksWith(Field::PostalCountry, u"new zealand"_s),
              std::vector<Field>{Field::PostalCountry});
    EXPECT_TRUE(marksWith(Field::PostalCountry, u"australia"_s).empty());
    EXPECT_EQ(marksWith(Field::PostalState, u"XYZ"_s), std::vector<Field>{Field::PostalState});
}

// An overseas street address passes only as the trio of state OTH, postcode 9999 and a non-empty
// country; clean upper-cases the country and the lower-case state.
TEST(SupplierRules, OverseasAddressPairsOthWith9999AndAForeignCountry)
{
    Details d = validSupplier();
    auto set = [&d](Field f, const QString& v) { d[std::size_t(f)] = v; };
    set(Field::State, u"oth"_s);
    set(Field::Postcode, u"9999"_s);
    set(Field::Country, u"new zealand"_s);
    const Details cleaned = SupplierRules::clean(d);
    EXPECT_EQ(cleaned[std::size_t(Field::Country)], u"NEW ZEALAND"_s);
    EXPECT_TRUE(SupplierRules::check(cleaned, SupplierRules::AbnRule::AbnOrWpn).passed());

    set(Field::Country, u""_s);
    // With the country emptied, all three fields are marked, listed in field order.
    EXPECT_EQ(
        SupplierRules::check(SupplierRules::clean(d), SupplierRules::AbnRule::AbnOrWpn).marked,
        (std::vector<Field>{Field::State, Field::Postcode, Field::Country}));

    set(Field::Country, u"NEW ZEALAND"_s);
    set(Field::Postcode, u"3053"_s);
    // A real postcode with OTH marks the state and postcode but not the country.
    EXPECT_EQ(
        SupplierRules::check(SupplierRules::clean(d), SupplierRules::AbnRule::AbnOrWpn).marked,
        (std::vector<Field>{Field::State, Field::Postcode}));

    // 9999 with a state such as VIC marks the same two fields, so neither half of the pair is
    // accepted alone.
    EXPECT_EQ(marksWith(Field::Postcode, u"9999"_s),
              (std::vector<Field>{Field::State, Field::Postcode}));
}

TEST(SupplierRules, SecondLineWithoutFirstIsMarked)
{
    Details d = validSupplier();
    d[std::size_t(Field::Street1)] = u""_s;
    d[std::size_t(Field::Street2)] = u"Level 2"_s;
    // Check is called uncleaned here; a second street line with no first marks both lines.
    EXPECT_EQ(SupplierRules::check(d, SupplierRules::AbnRule::AbnOrWpn).marked,
              (std::vector<Field>{Field::Street1, Field::Street2}));
}

TEST(SupplierRules, AddressCharactersAndRequiredFields)
{
    // Some character in this name is outside what name fields allow; a name of blanks cleans to
    // empty and is marked as required.
    EXPECT_EQ(marksWith(Field::Name, u"Smith, Jones & Co."_s), std::vector<Field>{Field::Name});
    EXPECT_EQ(marksWith(Field::Name, u"   "_s), std::vector<Field>{Field::Name});
    EXPECT_EQ(marksWith(Field::Suburb, u""_s), std::vector<Field>{Field::Suburb});
    EXPECT_EQ(marksWith(Field::ContactName, u"J. Citizen"_s),
              std::vector<Field>{Field::ContactName});
    // GatewayId is not checked for characters.
    EXPECT_TRUE(marksWith(Field::GatewayId, u"anything at all."_s).empty());
}

TEST(SupplierRules, EmailIsCheckedWithoutSpacesWhenPresent)
{
    // Spaces are removed before the email is checked, so this passes; a domain without a dot or an
    // empty part before the @ is marked.
    EXPECT_TRUE(marksWith(Field::Email, u"jo @ example.com"_s).empty());
    EXPECT_EQ(marksWith(Field::Email, u"jo@example"_s), std::vector<Field>{Field::Email});
    EXPECT_EQ(marksWith(Field::Email, u"@example.com"_s), std::vector<Field>{Field::Email});
}

TEST(SupplierRules, EmailLongerThanTheLodgementFieldIsMarked)
{
    const QString domain = u"@example.com"_s;
    // With a 12-character domain, the filler is MaxEmailLength minus 12 letters, making exactly
    // MaxEmailLength characters; one more letter is marked.
    const QString fits = QString(MaxEmailLength - domain.size(), u'a') + domain;
    EXPECT_TRUE(marksWith(Field::Email, fits).empty());
    EXPECT_EQ(marksWith(Field::Email, u"a"_s + fits), std::vector<Field>{Field::Email});
}

TEST(SupplierRules, CleanTrimsCollapsesAndRemovesAbnSpaces)
{
    Details d = validSupplier();
    d[std::size_t(Field::Name)] = u"  Orrindale   Payroll  "_s;
    d[std::size_t(Field::Abn)] = u"51 824 753 556"_s;
    d[std::size_t(Field::PostalState)] = u" vic "_s;
    // clean trims both ends, collapses inner runs of spaces to one, removes every space from the
    // ABN and upper-cases the state.
    const Details cleaned = SupplierRules::clean(d);
    EXPECT_EQ(cleaned[std::size_t(Field::Name)], u"Orrindale Payroll"_s);
    EXPECT_EQ(cleaned[std::size_t(Field::Abn)], u"51824753556"_s);
    EXPECT_EQ(cleaned[std::size_t(Field::PostalState)], u"VIC"_s);
}

TEST(SupplierRules, ReportRoundTripStoresTheAbnWithoutSpaces)
{
    Report report;
    Details d = validSupplier();
    d[std::size_t(Field::Abn)] = u"51 824 753 556"_s;
    // The details are not cleaned first, so toReport itself strips the ABN spaces.
    SupplierRules::toReport(d, report);
    EXPECT_EQ(report.GetSupplierAbn(), u"51824753556"_s);
    EXPECT_EQ(report.GetSupplierName(), u"Orrindale Payroll Services"_s);
    // The phone comes back with its spaces, so only the ABN loses them on the way through the
    // report.
    EXPECT_EQ(SupplierRules::fromReport(report)[std::size_t(Field::ContactPhone)],
              u"03 9123 4567"_s);
}

} // namespace
