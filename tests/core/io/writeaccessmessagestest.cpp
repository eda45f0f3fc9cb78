/*
 * Tests the text of WriteAccessMessages, where a flag for denied access chooses between Sorry1 and
 * Sorry3, and WriteProbe's checks on a folder. The messages are compared word for word, including
 * the line break inside the plain folder message, so any change of wording must change these
 * expectations too.
 */
#include "core/io/writeaccessmessages.h"

#include "core/io/writeprobe.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(WriteAccessMessages, AFolderIsSorry1WhenAccessIsDeniedAndSorry3Otherwise)
{
    EXPECT_EQ(WriteAccessMessages::ForFolder(true),
              u"Sorry1 - you do not seem to have write access to this \nfolder, please try a "
              u"different location."_s);
    EXPECT_EQ(WriteAccessMessages::ForFolder(false),
              u"Sorry3 - you do not seem to have write access to this \nfolder, please try a "
              u"different location."_s);
}

TEST(WriteAccessMessages, AFolderSettingNamesTheFolderAndItsBrowseButton)
{
    // clang-format off
    const struct {
        bool denied;
        QString folder;
        int browse;
        QString message;
    } cases[] = {
        {true,  u"Report"_s,               1, u"Sorry1 - you do not seem to have write access to the Report folder, Click Browse 1 to select a different location."_s},
        {false, u"TFNDEC.N01"_s,           2, u"Sorry3 - you do not seem to have write access to the TFNDEC.N01 folder, Click Browse 2 to select a different location."_s},
        {true,  u"PayerList"_s,            3, u"Sorry1 - you do not seem to have write access to the PayerList folder, Click Browse 3 to select a different location."_s},
        {false, u"Payee completed PDFs"_s, 4, u"Sorry3 - you do not seem to have write access to the Payee completed PDFs folder, Click Browse 4 to select a different location."_s},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The folder name and the Browse button number are both placed in the sentence.
        EXPECT_EQ(WriteAccessMessages::ForFolderSetting(c.denied, c.folder, c.browse), c.message);
    }
}

// Only a folder that is there can deny access; anything else is the other kind of failure.
TEST(WriteProbe, AccessIsDeniedOnlyForAFolderThatIsThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A fresh temporary folder can be written and does not count as denied.
    EXPECT_TRUE(WriteProbe::canWrite(dir.path()));
    EXPECT_FALSE(WriteProbe::accessDenied(dir.path()));
    EXPECT_FALSE(WriteProbe::canWrite(dir.filePath(u"missing"_s)));
    // A missing folder is neither writable nor denied, so it gets the Sorry3 kind of message.
    EXPECT_FALSE(WriteProbe::accessDenied(dir.filePath(u"missing"_s)));
    // An empty path is not writable.
    EXPECT_FALSE(WriteProbe::canWrite(QString()));
}

} // namespace
