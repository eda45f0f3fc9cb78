// The lodgement file verifier and reader against arbitrary bytes. Besides not crashing, hanging
// or asking for absurd amounts of memory: every file the reader rebuilds must lodge or be
// refused without fault, and a file that verifies clean and names this program as its writer
// must come back byte for byte when its rebuilt report is lodged again.

#include "core/lodgement/lodgementgenerator.h"
#include "core/lodgement/lodgementreader.h"
#include "core/lodgement/lodgementrecords.h"
#include "core/lodgement/lodgementverifier.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const LodgementVerification verification = LodgementVerifier::verify(bytes, QDate(2026, 6, 30));
    if (verification.records < 0 ||
        qsizetype(verification.problems.size()) > LodgementVerifier::MaxListedProblems)
        std::abort();
    for (const LodgementProblem& problem : verification.problems) {
        if (problem.record < 1 || problem.first < 1 || problem.last < problem.first ||
            problem.rule.isEmpty())
            std::abort();
    }

    const auto read = LodgementReader::read(bytes);
    if (!read.ok())
        return 0;
    const auto lodged =
        LodgementGenerator::generate(read->report, QDateTime(QDate(2024, 11, 23), QTime(10, 15)));
    // Ours only when the SOFTWARE record's whole 80-character name field is our name: another
    // program may name itself with ours as the start.
    const QByteArray ourSoftwareRecordStart =
        "996SOFTWARE" + LodgementRecords::SoftwareName.toLatin1().leftJustified(80, ' ');
    const bool ours =
        bytes.size() >= 5 * LodgementRecords::RecordLength &&
        bytes.sliced(4 * LodgementRecords::RecordLength).startsWith(ourSoftwareRecordStart);
    if (verification.clean() && ours && (!lodged.ok() || lodged->bytes() != bytes))
        std::abort();
    return 0;
}
