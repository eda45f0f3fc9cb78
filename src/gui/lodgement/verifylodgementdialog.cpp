/*
 * Builds the Verify Lodgement File dialog from a VerifiedLodgementFile: a heading, a one-line
 * count of problems and warnings, and a sortable list with one row per listed problem. The list
 * takes its column widths from the settings under its own id, and any conversion message raised
 * while sorting goes to the context's prompter.
 */
#include "gui/lodgement/verifylodgementdialog.h"

#include "core/lodgement/lodgementproblemtext.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortlistview.h"
#include "gui/shell/dialogcontext.h"
#include "gui/shell/dialoglook.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString plural(qsizetype count, const QString& one, const QString& many)
{
    // A count of one takes the singular word and any other count, zero included, takes the plural:
    // 1 record, 0 problems.
    return u"%1 %2"_s.arg(count).arg(count == 1 ? one : many);
}

} // namespace

VerifyLodgementDialog::VerifyLodgementDialog(const DialogContext& context,
                                             const VerifiedLodgementFile& file, QWidget* parent)
    : QDialog(parent), m_list(new SortListView)
{
    setObjectName(u"verifyLodgementDialog"_s);
    setWindowTitle(u"Parvane - Verify Lodgement File"_s);

    auto* heading = new QLabel(u"Problems in the Lodgement File"_s);
    DialogLook::setHeading(heading);
    auto* count = new QLabel(countText(file));
    count->setObjectName(u"countLabel"_s);
    count->setWordWrap(true);
    count->setTextFormat(Qt::PlainText);

    m_list->setObjectName(u"problemList"_s);
    m_list->setAccessibleName(u"Problems: record, type, field, columns, value and rule"_s);
    m_list->setPrompter(&context.prompter);
    m_list->setUp(headers(), u"VerifyLodgementList"_s, &context.settings);
    std::vector<QStringList> rows;
    rows.reserve(file.verification.problems.size());
    for (const LodgementProblem& problem : file.verification.problems) {
        // A problem in a single column shows that column alone, and a wider one shows its first
        // and last: columns 5 to 12 read 5-12.
        const QString columns = problem.first == problem.last
                                    ? QString::number(problem.first)
                                    : u"%1-%2"_s.arg(problem.first).arg(problem.last);
        // Warnings keep their rule text behind a "Warning: " prefix, which marks them apart from
        // errors in the Rule column.
        rows.push_back({QString::number(problem.record), problem.type, problem.field, columns,
                        problem.value,
                        problem.warning ? u"Warning: "_s + problem.rule : problem.rule});
    }
    m_list->listModel()->addRows(std::move(rows));

    auto* buttons = new QDialogButtonBox;
    QPushButton* help = buttons->addButton(u"Help"_s, QDialogButtonBox::HelpRole);
    help->setObjectName(u"helpButton"_s);
    QPushButton* close = buttons->addButton(u"Close"_s, QDialogButtonBox::RejectRole);
    close->setObjectName(u"closeButton"_s);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(count);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    DialogLook::setUp(this, context, help);
    resize(900, 480);
}

QStringList VerifyLodgementDialog::headers()
{
    return {u"Record"_s, u"Type"_s, u"Field"_s, u"Columns"_s, u"Value"_s, u"Rule"_s};
}

QString VerifyLodgementDialog::countText(const VerifiedLodgementFile& file)
{
    const LodgementVerification& found = file.verification;
    // Unlisted problems count toward the total, and every problem that is not an error counts as a
    // warning. With 100 listed, 20 unlisted and 90 errors, the text reads "90 problems and 30
    // warnings in ..." and ends with "The first 100 are listed."
    const qsizetype total = qsizetype(found.problems.size()) + found.unlisted;
    const qsizetype warnings = total - found.errorCount;
    QString text = plural(found.errorCount, u"problem"_s, u"problems"_s);
    if (warnings > 0)
        text += u" and "_s + plural(warnings, u"warning"_s, u"warnings"_s);
    text += u" in %1 of %2."_s.arg(plural(found.records, u"record"_s, u"records"_s),
                                   QFileInfo(file.path).fileName());
    if (found.unlisted > 0)
        text += u" The first %1 are listed."_s.arg(found.problems.size());
    return text;
}
