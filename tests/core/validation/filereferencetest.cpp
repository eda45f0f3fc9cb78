/*
 * Checks file references in the order the code needs: FileReference::normalise first trims
 * whitespace, tabs included, from the ends and shrinks inner runs to one space. isAcceptable then
 * judges the stored result, not the typed text.
 */
#include "core/validation/filereference.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ReferenceCase {
    const char16_t* entered;
    const char16_t* stored;
    bool acceptable;
};

class FileReferenceCases : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(FileReferenceCases, NormalisedThenChecked)
{
    const ReferenceCase& c = GetParam();
    const QString stored = FileReference::normalise(QString::fromUtf16(c.entered));
    EXPECT_EQ(stored, QString::fromUtf16(c.stored));
    EXPECT_EQ(FileReference::isAcceptable(stored), c.acceptable) << stored.toStdString();
}

// Empty and all-blank entries are acceptable. Underscore, dot, comma and ë are refused, while
// brackets, &, /, quotes, -, #, @ and angle brackets are allowed.
INSTANTIATE_TEST_SUITE_P(
    Table, FileReferenceCases,
    ::testing::Values(ReferenceCase{u"  AB  12  ", u"AB 12", true}, ReferenceCase{u"", u"", true},
                      ReferenceCase{u"   ", u"", true}, ReferenceCase{u"REF_01", u"REF_01", false},
                      ReferenceCase{u"A(1)&B/2'\"-#@<>", u"A(1)&B/2'\"-#@<>", true},
                      ReferenceCase{u"A.B", u"A.B", false}, ReferenceCase{u"A,B", u"A,B", false},
                      ReferenceCase{u"Zoë", u"Zoë", false},
                      ReferenceCase{u"\tJUNE   2020\t", u"JUNE 2020", true}));

} // namespace
