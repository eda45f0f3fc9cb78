#include "gui/shell/reportdocument.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The main window shows the report again only when its document says it changed: every change
// the document makes itself says so once, and so does a change made to the report in place.
TEST(ReportDocument, EveryChangeIsToldOnce)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"fortnight.tfnr"_s);
    ReportDocument document;
    QSignalSpy changed(&document, &ReportDocument::changed);
    Report read;
    read.SetPayerName(u"Acme"_s);
    // clang-format off
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a report read",     [&] { document.replaceReport(read); }},
        {"its file",          [&] { document.setPath(path); }},
        {"the file held",     [&] { document.holdOpenFile(path, nullptr); }},
        {"the lock given up", [&] { (void)document.takeOpenFileLock(); }},
        {"the file let go",   [&] { document.forgetPath(); }},
        {"a password",        [&] { document.setPassword(u"secret"_s); }},
        {"a title",           [&] { document.setTitle(u"rebuilt"_s); }},
        {"marked modified",   [&] { document.setModified(true); }},
        {"changed in place",  [&] { document.report().SetEndDate(u"17/07/2020"_s);
                                    document.notifyChanged(); }},
        {"a new report",      [&] { document.startNew(); }},
    };
    // clang-format on
    for (const auto& [what, change] : changes) {
        const qsizetype before = changed.size();
        change();
        EXPECT_EQ(changed.size(), before + 1) << what;
    }
    EXPECT_EQ(document.report().GetPayerName(), QString());
    EXPECT_EQ(document.windowTitle(), u"untitled - Parvane"_s);
}

} // namespace
