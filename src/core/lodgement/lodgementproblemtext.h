#pragma once

#include "core/lodgement/lodgementproblem.h"

#include <QByteArray>
#include <QString>

// A lodgement file's problems as people and tools read them.
namespace LodgementProblemText {

// "record 7 (DATA) Surname, columns 17-46, value "Zoë": …", with "warning: " before the rule of
// a warning.
QString line(const LodgementProblem& problem);
// "columns 17-46", or "column 296" for a single one.
QString columns(const LodgementProblem& problem);
// The closing line: "The file is clean: 13 records." or the number of problems.
QString summary(const LodgementVerification& verification);

// One JSON object: {"records": N, "problems": [{"record", "type", "field", "columns": [first,
// last], "value", "rule", "warning"}], "errors": N, "unlisted": N}.
QByteArray json(const LodgementVerification& verification);

} // namespace LodgementProblemText
