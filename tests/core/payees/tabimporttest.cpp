#include "core/payees/tabimport.h"

#include "core/model/report.h"
#include "tabtestfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TabTestFiles::dataLine;

namespace {

// Line ends passed to TabTestFiles::file to build CR LF or LF-only test files.
const QString CrLf = u"\r\n"_s;
const QString Lf = u"\n"_s;

// Filling column 28 keeps the line at 28 fields even with LF line ends, where an empty last column
// would be lost.
QString payeeLine(const QString& id, const QString& surname)
{
    return dataLine({{1, id}, {4, surname}, {28, u"2021"_s}});
}

// Imports without a progress callback.
Result<TabImport::Outcome> importInto(Report& report, const QString& text)
{
    return TabImport::importText(text, report);
}

} // namespace

// The texts are compared whole, so any change of wording, spacing or line breaks is caught.
TEST(TabImportMessages, TextsAreExact)
{
    EXPECT_EQ(TabImport::CannotOpenMessage, u"ERROR: Cannot open file"_s);
    EXPECT_EQ(TabImport::WrongFieldCountMessage,
              u"This file cannot be imported as number of fields per line is not 28. \n\nSee "
              u"Help for more information."_s);
    EXPECT_EQ(TabImport::NothingImportedMessage,
              u"No Payee data imported. See Help for assistance."_s);
    EXPECT_EQ(TabImport::problemLineMessage(u"A7"_s),
              u"Payee with ID A7 could not be imported as there was a problem with one or more "
              u"fields."_s);
    EXPECT_EQ(TabImport::importedMessage(3),
              u"Imported data for 3 payees. \n\nIf this is greater than the number you intended "
              u"to import, you may have imported some blank lines, which you will need to "
              u"delete. \n\nYou should now click Check All to perform required edit checks."_s);
}

TEST(TabImport, OneDataLineWithCrLfImportsOnePayee)
{
    Report report;
    const auto outcome = importInto(report, TabTestFiles::file({payeeLine(u"1"_s, u"Citizen"_s)}));
    ASSERT_TRUE(outcome.ok()) << outcome.failure().detail.toStdString();
    ASSERT_EQ(report.PayeeCount(), 1);
    EXPECT_EQ(report.FindPayee(1)->GetSurname(), u"Citizen"_s);
    // With CR LF the CR ends the last field instead of being kept in the year. A new payee starts
    // as not checked, and the report counts one changed payee and is marked modified.
    EXPECT_EQ(report.FindPayee(1)->GetSignedYear(), u"2021"_s); // the CR is not part of it
    EXPECT_EQ(report.FindPayee(1)->GetChecked(), u"No"_s);
    EXPECT_EQ(outcome->importedIds, std::vector<int>{1});
    EXPECT_TRUE(outcome->problems.empty());
    EXPECT_EQ(outcome->closingMessage, TabImport::importedMessage(1));
    EXPECT_EQ(outcome->messages(), QStringList{TabImport::importedMessage(1)});
    EXPECT_EQ(report.GetPayeesChanged(), 1);
    EXPECT_TRUE(report.IsModified());
    EXPECT_EQ(report.GetHighestPayeeId(), 1);
}

TEST(TabImport, LfOnlyFileImportsToo)
{
    Report report;
    const auto outcome = importInto(
        report, TabTestFiles::file({payeeLine(u"1"_s, u"A"_s), payeeLine(u"2"_s, u"B"_s)}, Lf));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(report.PayeeCount(), 2);
}

TEST(TabImport, ShortFileEndingWithLineBreakIsRefusedAndChangesNothing)
{
    Report report;
    report.PutPayee(CCards(3));
    const QString text = TabTestFiles::file({}); // 19 lines, each ended
    const auto outcome = importInto(report, text);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.message(), TabImport::WrongFieldCountMessage);
    EXPECT_EQ(report.PayeeCount(), 1);
    EXPECT_EQ(report.GetPayeesChanged(), 0);
    EXPECT_FALSE(report.IsModified());
}

TEST(TabImport, EmptyFileIsRefused)
{
    Report report;
    EXPECT_EQ(importInto(report, QString()).message(), TabImport::WrongFieldCountMessage);
}

TEST(TabImport, ShortFileWithoutFinalBreakIsProbedByItsLastLine)
{
    Report report;
    // Three lines, the last of 28 fields and not ended: the probe passes, but there is no data
    // line after the heading, so nothing comes in.
    const QString text = u"a\nb\n"_s + dataLine({{1, u"1"_s}, {28, u"2021"_s}});
    const auto outcome = importInto(report, text);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome->importedCount(), 0);
    EXPECT_EQ(outcome->closingMessage, TabImport::NothingImportedMessage);
    EXPECT_EQ(report.GetPayeesChanged(), 0);
    EXPECT_FALSE(report.IsModified());

    // Here the unended last line "c\td" has 2 fields, so the same short shape is refused.
    EXPECT_FALSE(importInto(report, u"a\nb\nc\td"_s).ok());
}

TEST(TabImport, ProbeLooksAtLineTwentyOnly)
{
    Report report;
    // Line 20 of 27 fields refuses the file even though line 21 is good.
    const QString text =
        TabTestFiles::file({QString(26, u'\t'), payeeLine(u"1"_s, u"A"_s)}); // 27 with the CR
    const auto outcome = importInto(report, text);
    ASSERT_FALSE(outcome.ok());
    // The failure detail names the line that was checked and the field count found there.
    EXPECT_TRUE(outcome.failure().detail.contains(u"line 20"_s));
    EXPECT_TRUE(outcome.failure().detail.contains(u"27"_s));
    EXPECT_EQ(report.PayeeCount(), 0);

    // A bad line 21 does not stop a file whose line 20 is good.
    const auto second =
        importInto(report, TabTestFiles::file({payeeLine(u"1"_s, u"A"_s), u"bad"_s}));
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(report.PayeeCount(), 1);
}

TEST(TabImport, HeadingLinesAreNeverData)
{
    // A heading line that happens to have 28 fields is still skipped.
    QString text = TabTestFiles::file({payeeLine(u"5"_s, u"Data"_s)});
    // The template's title line is replaced by a full 28-field payee line with ID 9. It must still
    // be skipped, leaving only payee 5.
    text.replace(u"TFN Declaration Import Template"_s, payeeLine(u"9"_s, u"Heading"_s));
    Report report;
    ASSERT_TRUE(importInto(report, text).ok());
    EXPECT_EQ(report.PayeeCount(), 1);
    EXPECT_NE(report.FindPayee(5), nullptr);
}

TEST(TabImport, FileEndingWithoutLineBreakImportsItsLastLine)
{
    QString text = TabTestFiles::file({payeeLine(u"1"_s, u"A"_s), payeeLine(u"2"_s, u"B"_s)});
    // chop(2) drops the final CR LF, so the last line ends with "2021" and no break, and must
    // still import in full.
    text.chop(2);
    Report report;
    ASSERT_TRUE(importInto(report, text).ok());
    EXPECT_EQ(report.PayeeCount(), 2);
    EXPECT_EQ(report.FindPayee(2)->GetSignedYear(), u"2021"_s);
}

TEST(TabImport, EmptyLastColumnKeepsItsFieldWithCrLfButNotWithLf)
{
    const QString emptyLast = dataLine({{1, u"8"_s}, {4, u"Empty"_s}}); // ends with a TAB
    {
        Report report;
        const auto outcome =
            importInto(report, TabTestFiles::file({payeeLine(u"1"_s, u"A"_s), emptyLast}));
        ASSERT_TRUE(outcome.ok());
        EXPECT_EQ(report.PayeeCount(), 2);
        // With CR LF the empty 28th field survives, and an empty date signed becomes "0000".
        EXPECT_EQ(report.FindPayee(8)->GetSignedYear(), u"0000"_s);
    }
    {
        Report report;
        const auto outcome =
            importInto(report, TabTestFiles::file({payeeLine(u"1"_s, u"A"_s), emptyLast}, Lf));
        ASSERT_TRUE(outcome.ok());
        EXPECT_EQ(report.PayeeCount(), 1);
        ASSERT_EQ(outcome->problems.size(), 1u);
        EXPECT_EQ(outcome->problems[0].lineNumber, 21);
        EXPECT_EQ(outcome->problems[0].fieldCount, 27);
        EXPECT_EQ(outcome->problems[0].message(), TabImport::problemLineMessage(u"8"_s));
    }
}

TEST(TabImport, BlankLinesAreReportedWithAnEmptyId)
{
    // Both line ends give one problem line and the same message.
    for (const QString& eol : {CrLf, Lf}) {
        Report report;
        const auto outcome = importInto(
            report, TabTestFiles::file(
                        {payeeLine(u"1"_s, u"A"_s), QString(), payeeLine(u"2"_s, u"B"_s)}, eol));
        ASSERT_TRUE(outcome.ok());
        EXPECT_EQ(report.PayeeCount(), 2);
        ASSERT_EQ(outcome->problems.size(), 1u);
        EXPECT_EQ(outcome->problems[0].lineNumber, 21);
        // The blank line is the lone CR, one empty field, with CR LF, and no field with LF.
        EXPECT_EQ(outcome->problems[0].fieldCount, eol == CrLf ? 1 : 0);
        // An empty ID leaves two blanks between "ID" and "could" in the message.
        EXPECT_EQ(outcome->problems[0].message(),
                  u"Payee with ID  could not be imported as there was a problem with one or "
                  u"more fields."_s);
        // Problem messages come first, in line order, then the closing message.
        EXPECT_EQ(outcome->messages(),
                  (QStringList{outcome->problems[0].message(), TabImport::importedMessage(2)}));
    }
}

TEST(TabImport, ProblemMessageShowsTheRawFirstField)
{
    Report report;
    const auto outcome =
        importInto(report, TabTestFiles::file({payeeLine(u"1"_s, u"A"_s), u"  A 7 \tshort"_s,
                                               u"\"Q \"\"1\"\"\"\tshort"_s}));
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome->problems.size(), 2u);
    // Blanks in the first field are kept as they are, while a quoted first field is unquoted with
    // its doubled quotes made single.
    EXPECT_EQ(outcome->problems[0].message(), TabImport::problemLineMessage(u"  A 7 "_s));
    EXPECT_EQ(outcome->problems[1].message(), TabImport::problemLineMessage(u"Q \"1\""_s));
}

TEST(TabImport, TooManyFieldsIsAProblemLine)
{
    Report report;
    const auto outcome = importInto(
        report,
        TabTestFiles::file({payeeLine(u"1"_s, u"A"_s), payeeLine(u"2"_s, u"B"_s) + u"\textra"_s}));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(report.PayeeCount(), 1);
    ASSERT_EQ(outcome->problems.size(), 1u);
    // A 29th field makes the line a problem just as a missing field does.
    EXPECT_EQ(outcome->problems[0].fieldCount, 29);
}

TEST(TabImport, TabsOnlyLineImportsAnEmptyPayee)
{
    Report report;
    const auto outcome = importInto(report, TabTestFiles::file({QString(27, u'\t')}));
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(report.PayeeCount(), 1);
    // 28 empty fields import a payee with ID 0. Its empty dates become "00" and "0000", and name
    // changed becomes "0".
    const CCards* payee = report.FindPayee(0);
    ASSERT_NE(payee, nullptr);
    EXPECT_TRUE(payee->GetSurname().isEmpty());
    EXPECT_EQ(payee->GetDobDay(), u"00"_s);
    EXPECT_EQ(payee->GetDobYear(), u"0000"_s);
    EXPECT_EQ(payee->GetNameChanged(), u"0"_s);

    // A second such line finds 0 taken and gets the next free ID.
    ASSERT_TRUE(importInto(report, TabTestFiles::file({QString(27, u'\t')})).ok());
    EXPECT_NE(report.FindPayee(1), nullptr);
}

TEST(TabImport, ImportingTwiceAddsEveryPayeeAgainUnderNewIds)
{
    const QString text = TabTestFiles::file(
        {payeeLine(u"1"_s, u"A"_s), payeeLine(u"5"_s, u"B"_s), payeeLine(u"3"_s, u"C"_s)});
    Report report;
    ASSERT_TRUE(importInto(report, text).ok());
    const auto second = importInto(report, text);
    ASSERT_TRUE(second.ok());
    // All three IDs are taken on the second import, so each line gets the next ID above the
    // highest in turn: 5 becomes 6, 7 and 8, in file order.
    EXPECT_EQ(second->importedIds, (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(report.PayeeCount(), 6);
    EXPECT_EQ(report.FindPayee(1)->GetSurname(), u"A"_s);
    EXPECT_EQ(report.FindPayee(6)->GetSurname(), u"A"_s);
    EXPECT_EQ(report.FindPayee(8)->GetSurname(), u"C"_s);
    EXPECT_EQ(report.GetHighestPayeeId(), 8);
}

TEST(TabImport, NeverReplacesAPayeeAlreadyInTheReport)
{
    Report report;
    CCards existing(2);
    existing.SetSurname(u"Existing"_s);
    existing.SetChecked(u"Yes"_s);
    report.PutPayee(existing);
    report.SetHighestPayeeId(2);
    const auto outcome = importInto(report, TabTestFiles::file({payeeLine(u"2"_s, u"New"_s)}));
    ASSERT_TRUE(outcome.ok());
    // The existing payee 2 is left exactly as it was, checked flag included. The new line's payee
    // is given 3, the ID after the highest, 2.
    EXPECT_EQ(*report.FindPayee(2), existing);
    EXPECT_EQ(report.FindPayee(3)->GetSurname(), u"New"_s);
}

TEST(TabImport, IdsWithBlanksAndLetters)
{
    Report report;
    report.PutPayee(CCards(100000));
    const auto outcome = importInto(report, TabTestFiles::file({payeeLine(u" 1 2 "_s, u"Joined"_s),
                                                                payeeLine(u"12b"_s, u"Letter"_s)}));
    ASSERT_TRUE(outcome.ok());
    // Blanks inside an ID are removed, so " 1 2 " becomes 12. "12b" gets the ID after the highest
    // in the report: 100000 becomes 100001.
    EXPECT_EQ(report.FindPayee(12)->GetSurname(), u"Joined"_s);
    EXPECT_EQ(report.FindPayee(100001)->GetSurname(), u"Letter"_s);
    EXPECT_EQ(report.GetHighestPayeeId(), 100001);
}

TEST(TabImport, QuotedFieldWithDoubledQuote)
{
    Report report;
    // Column 4 is written as a quoted field with a doubled quote, which the import must unquote to
    // O"Brien.
    const auto outcome =
        importInto(report, TabTestFiles::file({dataLine({{1, u"1"_s}, {4, u"\"O\"\"Brien\""_s}})}));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(report.FindPayee(1)->GetSurname(), u"O\"Brien"_s);
}

TEST(TabImport, AFullLineConvertsEveryColumn)
{
    // Every column holds raw text that is converted on import: extra blanks in the surname, a
    // one-digit day and month, a lower-case state and country, one-letter codes for residency and
    // basis of payment, and yes/NO/Yes answers.
    const QString line =
        u"4\tE004\t123456782\t  Da  Silva \tAna\tMaria\tMs\tSmith\tAnne\tB\t3\t7\t1990\t1 Main "
        u"St\tUnit 2\tCarlton\t3053\tvic\taustralia\tana@example.com\th\tc\tyes\tNO\tYes\t9\t12\t"
        u"2021"_s;
    Report report;
    ASSERT_TRUE(importInto(report, TabTestFiles::file({line})).ok());
    CCards expected(4);
    expected.SetPayrollNumber(u"E004"_s);
    expected.SetTfn(u"123456782"_s);
    expected.SetSurname(u"Da Silva"_s);
    expected.SetFirstName(u"Ana"_s);
    expected.SetSecondName(u"Maria"_s);
    expected.SetTitle(u"Ms"_s);
    expected.SetPrevSurname(u"Smith"_s);
    expected.SetPrevFirstName(u"Anne"_s);
    expected.SetPrevSecondName(u"B"_s);
    // Name changed has no column of its own: it is "1" here, where previous names are given, and
    // "0" for the all-empty line above.
    expected.SetNameChanged(u"1"_s);
    expected.SetDobDay(u"03"_s);
    expected.SetDobMonth(u"07"_s);
    expected.SetDobYear(u"1990"_s);
    expected.SetAddress1(u"1 Main St"_s);
    expected.SetAddress2(u"Unit 2"_s);
    expected.SetSuburb(u"Carlton"_s);
    expected.SetPostcode(u"3053"_s);
    // The import upper-cases the state and country, pads the day and month to two digits, turns h
    // and c into full phrases, and turns yes/NO/Yes into 1/0/1.
    expected.SetState(u"VIC"_s);
    expected.SetCountry(u"AUSTRALIA"_s);
    expected.SetEmail(u"ana@example.com"_s);
    expected.SetResidency(u"A working holiday maker"_s);
    expected.SetBasisOfPayment(u"Casual employment"_s);
    expected.SetTaxFreeThreshold(u"1"_s);
    expected.SetHelpDebt(u"0"_s);
    expected.SetSignaturePresent(u"1"_s);
    expected.SetSignedDay(u"09"_s);
    expected.SetSignedMonth(u"12"_s);
    expected.SetSignedYear(u"2021"_s);
    expected.SetChecked(u"No"_s);
    EXPECT_EQ(*report.FindPayee(4), expected);
}

TEST(TabImport, ImportedIdsFollowTheFileOrder)
{
    Report report;
    const auto outcome = importInto(
        report, TabTestFiles::file({payeeLine(u"30"_s, u"A"_s), payeeLine(u"10"_s, u"B"_s),
                                    payeeLine(u"20"_s, u"C"_s)}));
    ASSERT_TRUE(outcome.ok());
    // IDs are listed in the order their lines appear, not sorted.
    EXPECT_EQ(outcome->importedIds, (std::vector<int>{30, 10, 20}));
}

TEST(TabImport, BytesInEachEncodingGiveTheSameNames)
{
    const QString text = TabTestFiles::file({payeeLine(u"1"_s, u"Zo\u00EB"_s)});
    // UTF-16LE is built by hand: the FF FE byte order mark, then each character as its low byte
    // and then its high byte.
    QByteArray utf16le("\xFF\xFE");
    for (const QChar c : text)
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    const std::vector<std::pair<QByteArray, ImportText::Encoding>> files = {
        {text.toLatin1(), ImportText::Encoding::Windows1252},
        {text.toUtf8(), ImportText::Encoding::Utf8},
        {"\xEF\xBB\xBF" + text.toUtf8(), ImportText::Encoding::Utf8WithBom},
        {utf16le, ImportText::Encoding::Utf16LittleEndian},
    };
    for (const auto& [bytes, encoding] : files) {
        Report report;
        const auto outcome = TabImport::importBytes(bytes, report);
        ASSERT_TRUE(outcome.ok());
        EXPECT_EQ(outcome->encoding, encoding);
        ASSERT_EQ(report.PayeeCount(), 1);
        EXPECT_EQ(report.FindPayee(1)->GetSurname(), u"Zo\u00EB"_s);
    }
}

TEST(TabImport, MissingFileCannotBeOpened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"missing.txt"_s);
    Report report;
    const auto outcome = TabImport::importFile(path, report);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.message(), u"ERROR: Cannot open file"_s);
    // The failure detail names the path in native form, so it holds backslashes on Windows.
    EXPECT_TRUE(outcome.failure().detail.contains(QDir::toNativeSeparators(path)));
}

TEST(TabImport, LineOfAGreatManyFieldsIsReportedWithItsFirstField)
{
    Report report;
    const auto outcome = importInto(
        report, TabTestFiles::file({payeeLine(u"1"_s, u"A"_s),
                                    u"\"Q\"\"7\"\t"_s + QString(200000, u'\t') + u"x"_s}));
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome->problems.size(), 1u);
    EXPECT_EQ(outcome->problems[0].fieldCount, 200002);
    EXPECT_EQ(outcome->problems[0].firstField, u"Q\"7"_s);
}

namespace {

// A report with a payee of its own, and a file of 3000 payees, some of whose IDs are taken.
struct LargeImport {
    // The report holds payee 2 with highest ID 40, so the file's line with ID 2 must get a new ID.
    // SetModified(false) lets the cancel cases check that the import left the flag unset.
    Report report;
    QString text;
    LargeImport()
    {
        CCards existing(2);
        existing.SetSurname(u"Existing"_s);
        report.PutPayee(existing);
        report.SetHighestPayeeId(40);
        report.SetModified(false);
        QStringList data;
        for (int i = 1; i <= 3000; ++i)
            data.append(payeeLine(QString::number(i), u"Payee%1"_s.arg(i)));
        text = TabTestFiles::file(data);
    }
};

} // namespace

// Progress comes at the start and at lines 1024 and 2048; a cancel at any of them leaves the
// report exactly as it was (highest ID and change count too), and going on imports as without.
TEST(TabImport, CancelLeavesTheReportAsItWasAndGoingOnImportsAsWithout)
{
    // A run with no callback gives the report that a run which never cancels must equal.
    LargeImport unwatched;
    ASSERT_TRUE(TabImport::importText(unwatched.text, unwatched.report).ok());
    const struct {
        qint64 cancelAt; // a character position; past the end, it goes on
        std::size_t reports;
    } cases[] = {{0, 1}, {1, 2}, {80'000, 3}, {1'000'000, 3}};
    for (const auto& c : cases) {
        LargeImport large;
        // A copy of the report before the import, for an exact comparison after a cancel.
        const Report before = large.report;
        std::vector<qint64> heard;
        const auto outcome =
            TabImport::importText(large.text, large.report, [&](qint64 done, qint64 total) {
                // Total is the text length in characters, the same unit that cancelAt is measured
                // in.
                EXPECT_EQ(total, large.text.size());
                heard.push_back(done);
                return done < c.cancelAt;
            });
        EXPECT_EQ(heard.size(), c.reports) << c.cancelAt;
        EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end())) << c.cancelAt;
        if (c.cancelAt > large.text.size()) {
            ASSERT_TRUE(outcome.ok());
            EXPECT_EQ(outcome->importedCount(), 3000);
            EXPECT_TRUE(large.report == unwatched.report);
            continue;
        }
        // A cancel is returned as a failure, told apart from other failures by
        // Progress::wasCancelled.
        ASSERT_FALSE(outcome.ok()) << c.cancelAt;
        EXPECT_TRUE(Progress::wasCancelled(outcome.failure())) << c.cancelAt;
        EXPECT_TRUE(large.report == before) << c.cancelAt;
        EXPECT_FALSE(large.report.IsModified()) << c.cancelAt;
    }
}
