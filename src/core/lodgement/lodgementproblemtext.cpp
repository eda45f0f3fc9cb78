/*
 * Turns a verification result into text. columns and line describe one problem, summary gives the
 * closing count line, and json gives the same data as one compact object for tools.
 */
#include "core/lodgement/lodgementproblemtext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace LodgementProblemText {

QString columns(const LodgementProblem& problem)
{
    if (problem.first == problem.last)
        return u"column %1"_s.arg(problem.first);
    return u"columns %1-%2"_s.arg(problem.first).arg(problem.last);
}

QString line(const LodgementProblem& problem)
{
    // The multi-argument arg fills every placeholder in one pass, so a "%1" inside a field name or
    // type is not replaced again. The record number is turned into a string first so that this
    // overload can be used.
    QString text = u"record %1 (%2) %3, %4"_s.arg(QString::number(problem.record), problem.type,
                                                  problem.field, columns(problem));
    // An empty value is left out, along with its label.
    if (!problem.value.isEmpty())
        text += u", value \"%1\""_s.arg(problem.value);
    text += problem.warning ? u": warning: "_s : u": "_s;
    return text + problem.rule;
}

QString summary(const LodgementVerification& verification)
{
    // Unlisted problems are not in the vector, so they are added to reach the total.
    const qsizetype total = qsizetype(verification.problems.size()) + verification.unlisted;
    if (total == 0)
        return u"The file is clean: %1 records."_s.arg(verification.records);
    // errorCount covers listed and unlisted non-warnings, so the rest of the total are warnings.
    // For example, 4 listed and 2 unlisted with errorCount 5 give "13 records, 5 problems and 1
    // warning (2 not listed).".
    const qsizetype warnings = total - verification.errorCount;
    // When there are only warnings, the text still begins with "0 problems".
    QString text = u"%1 records, %2 %3"_s.arg(verification.records)
                       .arg(verification.errorCount)
                       .arg(verification.errorCount == 1 ? u"problem"_s : u"problems"_s);
    if (warnings > 0)
        text += u" and %1 %2"_s.arg(warnings).arg(warnings == 1 ? u"warning"_s : u"warnings"_s);
    if (verification.unlisted > 0)
        text += u" (%1 not listed)"_s.arg(verification.unlisted);
    return text + u'.';
}

QByteArray json(const LodgementVerification& verification)
{
    QJsonArray problems;
    for (const LodgementProblem& problem : verification.problems) {
        problems.append(QJsonObject{
            {u"record"_s, problem.record},
            {u"type"_s, problem.type},
            {u"field"_s, problem.field},
            {u"columns"_s, QJsonArray{problem.first, problem.last}},
            {u"value"_s, problem.value},
            {u"rule"_s, problem.rule},
            {u"warning"_s, problem.warning},
        });
    }
    // unlisted is passed as qint64, one of the integer types QJsonValue takes.
    const QJsonObject root{
        {u"records"_s, verification.records},
        {u"problems"_s, problems},
        {u"errors"_s, verification.errorCount},
        {u"unlisted"_s, qint64(verification.unlisted)},
    };
    // Compact output has no indentation or line breaks, so the whole result is one line.
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace LodgementProblemText
