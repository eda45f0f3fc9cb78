#pragma once

#include "core/lodgement/lodgementproblem.h"
#include "core/result.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>

// Checks a lodgement file written by any software against the layout this program writes and
// the rules the tax office applies: record lengths and order, the count in FILE-TOTAL, every
// field's filling, constants and codes, dates, ABN/WPN and TFN check digits, and every Check All
// rule that a DATA record can show. Nothing in the file is trusted before it is checked.
namespace LodgementVerifier {

// At most this many problems are listed; the rest are only counted.
inline constexpr qsizetype MaxListedProblems = 10000;
// Larger than a lodgement file of a million payees: refused unread.
inline constexpr qint64 MaxFileSize = qint64(1) << 30;

// today: the date a date signed must not be later than.
LodgementVerification verify(QByteArrayView bytes, QDate today);

// Reads and checks a file; fails only when the file cannot be read.
Result<LodgementVerification> verifyFile(const QString& path, QDate today);

// Reads a whole lodgement file, refusing one that cannot be read or is far too large.
Result<QByteArray> readFile(const QString& path);

} // namespace LodgementVerifier
