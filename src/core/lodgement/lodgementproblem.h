#pragma once

#include <QString>
#include <vector>

// One thing wrong with a lodgement file, placed exactly: the record (from 1), the record's type
// as its identifier says ("DATA"; "unknown" when it names none), the field in the clerk's words,
// the byte columns within the record (from 1) and the value found there.
struct LodgementProblem {
    int record = 0;
    QString type;
    QString field;
    int first = 0;
    int last = 0;
    QString value;
    QString rule; // what is wrong, in plain words
    // A payee rule the clerk may have accepted (a warning ignored on saving the payee): the file
    // can still be lodged, so it does not make the file fail.
    bool warning = false;
};

struct LodgementVerification {
    int records = 0; // records found in the file
    std::vector<LodgementProblem> problems;
    // Problems found beyond those listed: a badly broken file is not allowed to fill memory.
    qsizetype unlisted = 0;
    int errorCount = 0; // listed and unlisted problems that are not warnings

    bool clean() const { return errorCount == 0; }
};
