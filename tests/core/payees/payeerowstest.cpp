#include "payees/payeerows.h"

#include "model/report.h"
#include "payers/reportpayer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

CCards payee(int id, const QString& checked, const QString& warnings = u"0"_s)
{
    CCards card;
    card.SetPayeeId(id);
    card.SetSurname(u"Surname%1"_s.arg(id));
    card.SetTfn(u"123456782"_s);
    card.SetSignedDay(u"31"_s);
    card.SetSignedMonth(u"02"_s);
    card.SetSignedYear(u"2020"_s);
    card.SetChecked(checked);
    card.SetWarningCount(warnings);
    return card;
}

Report threePayees()
{
    Report report;
    report.PutPayee(payee(30, u"Error"_s));
    report.PutPayee(payee(4, u"Yes"_s, u"2"_s));
    report.PutPayee(payee(12, u"yes"_s)); // only "Yes" exactly counts as checked
    return report;
}

} // namespace

TEST(PayeeRows, BothListsRunInIdOrderAndCountOnlyAnExactYes)
{
    const Report report = threePayees();
    const PayeeRows list = PayeeRows::forPayeeList(report);
    const PayeeRows review = PayeeRows::forDataReview(report);
    for (const PayeeRows* rows : {&list, &review}) {
        ASSERT_EQ(rows->count(), 3);
        EXPECT_EQ(rows->checkedCount, 1);
        EXPECT_EQ(rows->keys, (std::vector<QVariant>{4, 12, 30}));
    }
    EXPECT_EQ(review.texts[0], (QStringList{u"4"_s, QString(), u"Surname4"_s, QString(),
                                            u"123 456 782"_s, u"2"_s, QString(), u"Yes"_s}));
    EXPECT_EQ(list.texts[2][6], u"Error"_s);
}

TEST(PayeeRows, EachListPublishesItsOwnCount)
{
    Report report = threePayees();
    PayeeRows::forPayeeList(report).publishAsPayeeList(report);
    EXPECT_EQ(report.GetListedCount(), 3);
    EXPECT_EQ(report.GetReviewedCount(), 0);
    EXPECT_EQ(report.GetCheckedCount(), 1);
    EXPECT_EQ(report.GetPayeeCountText(), u"3"_s);

    report.RemovePayee(30);
    PayeeRows::forDataReview(report).publishAsDataReview(report);
    EXPECT_EQ(report.GetListedCount(), 3); // the list's own count stays until it refreshes
    EXPECT_EQ(report.GetReviewedCount(), 2);
    EXPECT_EQ(report.GetPayeeCountText(), u"2"_s);
}

TEST(PayeeRows, UncheckAllSetsEveryPayeeToNoAndMarksOnlyAReportWithPayees)
{
    Report report = threePayees();
    report.SetModified(false);
    UncheckAllPayees(report);
    for (const auto& [id, card] : report.Payees())
        EXPECT_EQ(card.GetChecked(), u"No"_s) << id;
    EXPECT_TRUE(report.IsModified());

    Report empty;
    empty.SetModified(false);
    UncheckAllPayees(empty);
    EXPECT_FALSE(empty.IsModified());
}

TEST(ReportPayerName, FewerThanTwoCharactersAskForAnUpdate)
{
    EXPECT_EQ(PayerNameOrUpdateRequired(QString()), u"Update Required"_s);
    EXPECT_EQ(PayerNameOrUpdateRequired(u"A"_s), u"Update Required"_s);
    EXPECT_EQ(PayerNameOrUpdateRequired(u"AB"_s), u"AB"_s);
}
