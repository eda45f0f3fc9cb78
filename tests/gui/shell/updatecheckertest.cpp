/*
 * Tests UpdateChecker, which fetches a version page, compares its first line with the product's
 * own version and reports the result through the prompter. It also tests the about box and Help
 * menu commands that start a check, and the VersionNumber conversion the comparison rests on.
 * VersionServer answers HTTP on the loopback address, so checks need no outside network. The free
 * function check starts a check and runs the event loop until its callback hands over an Outcome.
 * The fixture's point sets the version, feed address, online probe and timeout before each checker
 * is built, and Confirm chooses which wording, if any, confirms an equal version.
 */
#include "gui/shell/updatechecker.h"

#include "gui/shell/aboutdialog.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/versionnumber.h"
#include "gui/support/testshell.h"

#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A web server on 127.0.0.1 that answers every request with one small page (or, when told
// to, with nothing at all).
class VersionServer {
public:
    // Passing false for answers makes the server accept and read requests but never reply, which
    // the timeout test relies on.
    explicit VersionServer(QByteArray body, bool answers = true)
        : m_body(std::move(body)), m_answers(answers)
    {
        // Listening without a port lets the system pick a free one, which url reads back through
        // serverPort.
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        // Using the server as the context object ties the connection to its lifetime.
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    }
    QUrl url() const
    {
        return QUrl(u"http://127.0.0.1:%1/version.txt"_s.arg(m_server.serverPort()));
    }
    int requests() const { return m_requests; }

private:
    void accept()
    {
        // Takes every queued connection, since more than one may be pending when the signal fires.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // Answers only once the blank line ending the request headers has arrived. When
                // the server is told not to answer, the request is dropped and not counted.
                if (!socket->readAll().contains("\r\n\r\n") || !m_answers)
                    return;
                // Only answered requests are counted, so tests can tell whether a check reached
                // the server.
                ++m_requests;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                              QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" +
                              m_body);
                // disconnectFromHost waits for the written reply to be sent before closing.
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer m_server;
    QByteArray m_body;
    bool m_answers;
    int m_requests = 0;
};

using Confirm = UpdateChecker::Confirm;

// Runs a check to its end, the program going on meanwhile, and gives what it found.
UpdateChecker::Outcome check(UpdateChecker& checker, Confirm confirm = Confirm::Nothing)
{
    std::optional<UpdateChecker::Outcome> found;
    // The callback writes into found, which lives until the wait below has finished.
    checker.start(confirm, [&found](const UpdateChecker::Outcome& outcome) { found = outcome; });
    // qWaitFor processes events, so replies and timers run while it waits. If nothing arrives
    // within 10 s, the test fails and a default Outcome is returned.
    EXPECT_TRUE(QTest::qWaitFor([&found] { return found.has_value(); }, 10000));
    return found.value_or(UpdateChecker::Outcome{});
}

class UpdateCheck : public ::testing::Test {
protected:
    void point(const QUrl& page)
    {
        shell.product.version = u"5.0.0.0"_s;
        shell.product.versionPage = page;
        // The online probe is forced to true, so the result does not depend on the test machine.
        shell.product.isOnline = [] { return true; };
        shell.product.updateTimeoutMs = 3000;
    }
    // What Help > Check For Update says when the version page reads as given.
    QStringList menuCheckMessages(const QByteArray& page)
    {
        // The server lives only for this call, which is long enough for check to finish against
        // it.
        VersionServer server(page);
        point(server.url());
        // forget runs first, so only this check's messages are returned.
        shell.prompter.forget();
        UpdateChecker checker(shell.product, shell.prompter);
        (void)check(checker, Confirm::Menu);
        return shell.prompter.messages();
    }
    // Lets the window run until a message is shown (or three seconds pass).
    bool waitForMessage()
    {
        return QTest::qWaitFor([this] { return !shell.prompter.shown().empty(); }, 3000);
    }
    TestShell shell;
};

// Builds the expected announcement around the given version text.
QString newerMessage(const QString& version)
{
    return u"Version "_s + version +
           u" is now available from our website. \n\nIt is recommended you use the Download Update "
           u"function from the Help menu and download the new version. \n\nOnce downloaded, you "
           u"can un-install this version and install and use the newer version. \n\nSaved files "
           u"and settings will not be affected."_s;
}

TEST_F(UpdateCheck, ANewerVersionIsAnnouncedOnceEvenFromTheMenu)
{
    VersionServer server("5.0.0.1\r\nrelease notes follow\r\n");
    point(server.url());
    UpdateChecker checker(shell.product, shell.prompter);
    // Even with Confirm::Nothing, a newer version is announced.
    const auto outcome = check(checker);
    EXPECT_TRUE(outcome.newerAvailable());
    EXPECT_EQ(outcome.latestText, u"5.0.0.1"_s);
    EXPECT_EQ(shell.prompter.messages(), QStringList{newerMessage(u"5.0.0.1"_s)});

    // From the menu, the same single announcement appears with no extra confirmation. Both checks
    // reached the server, so the page is fetched anew each time.
    shell.prompter.forget();
    (void)check(checker, Confirm::Menu);
    EXPECT_EQ(shell.prompter.messages(), QStringList{newerMessage(u"5.0.0.1"_s)});
    EXPECT_EQ(server.requests(), 2);
}

TEST_F(UpdateCheck, AnEqualVersionIsSilentAtStartUpAndConfirmedFromTheMenu)
{
    VersionServer server("5.0.0.0\n");
    point(server.url());
    UpdateChecker checker(shell.product, shell.prompter);
    const auto outcome = check(checker);
    // compared is set once both versions converted; with them equal, nothing is shown at start-up.
    EXPECT_TRUE(outcome.compared);
    EXPECT_FALSE(outcome.newerAvailable());
    EXPECT_TRUE(shell.prompter.shown().empty());

    (void)check(checker, Confirm::Menu);
    // The menu and the about box confirm an equal version with different wording.
    EXPECT_EQ(shell.prompter.messages(), QStringList{u"Latest Version is 5.0.0.0"_s});
    shell.prompter.forget();
    (void)check(checker, Confirm::About);
    EXPECT_EQ(shell.prompter.messages(),
              QStringList{u"The latest available version for this Release is 5.0.0.0"_s});
}

TEST_F(UpdateCheck, AMalformedVersionIsReportedAndNothingMore)
{
    const QStringList malformed{u"Version number does not convert to a valid integer."_s};
    // "5.0.0.x" converts to NotANumber in the table below. An HTML page gives the same message.
    EXPECT_EQ(menuCheckMessages("5.0.0.x"), malformed);
    // A page that is no version at all (an error page, say) is reported the same way.
    EXPECT_EQ(menuCheckMessages("<!DOCTYPE html><html>Not found</html>"), malformed);
}

TEST_F(UpdateCheck, AnUnreachableServerEndsTheCheckWithAMessage)
{
    QUrl closed;
    {
        // The server closes when this scope ends, leaving a local port with nothing listening.
        QTcpServer gone;
        ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
        closed = QUrl(u"http://127.0.0.1:%1/version.txt"_s.arg(gone.serverPort()));
    }
    point(closed);
    UpdateChecker checker(shell.product, shell.prompter);
    const auto outcome = check(checker);
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(shell.prompter.messages(),
              QStringList{u"An error has occurred while trying to retrieve the latest version "
                          u"number from the Server."_s});
    shell.prompter.forget();
    (void)check(checker, Confirm::Menu);
    // From the menu, a failure still shows only its one message, with no confirmation after it.
    EXPECT_EQ(shell.prompter.messages().size(), 1);
}

TEST_F(UpdateCheck, AFeedHostThatCannotBeFoundIsNamedNotBlamedOnTheConnection)
{
    // Names under .invalid never resolve, so the lookup fails and the message names the host
    // rather than the connection.
    point(QUrl(u"https://parvane-feed.invalid/version.txt"_s));
    UpdateChecker checker(shell.product, shell.prompter);
    EXPECT_TRUE(check(checker).failed);
    EXPECT_EQ(shell.prompter.messages(),
              QStringList{u"Unable to check for updates\nas the update server "
                          u"parvane-feed.invalid could not be found."_s});
}

TEST_F(UpdateCheck, AServerThatNeverAnswersIsGivenUpAfterTheTimeout)
{
    VersionServer server("5.0.0.1", false);
    point(server.url());
    // With a 300 ms limit and a server that reads but never replies, the check gives up and
    // reports the general retrieval error.
    shell.product.updateTimeoutMs = 300;
    UpdateChecker checker(shell.product, shell.prompter);
    const auto outcome = check(checker);
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(shell.prompter.messages(),
              QStringList{u"An error has occurred while trying to retrieve the latest version "
                          u"number from the Server."_s});
}

TEST_F(UpdateCheck, NoConnectionSaysSoWithoutTouchingTheNetwork)
{
    VersionServer server("5.0.0.1");
    point(server.url());
    // With the probe reporting offline, the check fails before any request, so requests stays at
    // 0.
    shell.product.isOnline = [] { return false; };
    UpdateChecker checker(shell.product, shell.prompter);
    const auto outcome = check(checker);
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(shell.prompter.messages(),
              QStringList{u"Unable to check for updates\nas there is no Internet connection "
                          u"available."_s});
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(UpdateCheck, AnOwnVersionThatDoesNotConvertStopsTheCheck)
{
    VersionServer server("5.0.0.1");
    point(server.url());
    // The product's own version fails to convert. Its message carries an "Error - " prefix that
    // the page's malformed-version message lacks, and no request is sent.
    shell.product.version = u"5.a.0.0"_s;
    UpdateChecker checker(shell.product, shell.prompter);
    (void)check(checker);
    EXPECT_EQ(shell.prompter.messages(),
              QStringList{u"Error - Version number does not convert to a valid integer."_s});
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(UpdateCheck, TheAboutBoxChecksAndOpensTheProgramsPages)
{
    VersionServer server("5.0.0.0");
    point(server.url());
    shell.product.downloadPage = QUrl(u"https://example.invalid/download/"_s);
    shell.product.homePage = QUrl(u"https://example.invalid/"_s);
    AboutDialog about(shell.context);
    EXPECT_EQ(about.findChild<QLabel*>(u"versionLabel"_s)->text(), u"Version: 5.0.0.0"_s);
    about.findChild<QPushButton*>(u"checkUpdateButton"_s)->click();
    // The check answers later; the dialog goes on meanwhile.
    EXPECT_TRUE(shell.prompter.shown().empty());
    EXPECT_TRUE(waitForMessage());
    EXPECT_EQ(shell.prompter.lastMessage(),
              u"The latest available version for this Release is 5.0.0.0"_s);
    about.findChild<QPushButton*>(u"downloadButton"_s)->click();
    about.findChild<QPushButton*>(u"websiteButton"_s)->click();
    // Each click opens one page, in click order.
    ASSERT_EQ(shell.prompter.openedUrls().size(), 2u);
    EXPECT_EQ(shell.prompter.openedUrls()[0], shell.product.downloadPage);
    EXPECT_EQ(shell.prompter.openedUrls()[1], shell.product.homePage);

    // Once opening pages fails, each button shows its own message instead.
    shell.prompter.setOpenUrlSucceeds(false);
    about.findChild<QPushButton*>(u"downloadButton"_s)->click();
    EXPECT_TRUE(shell.prompter.lastMessage().startsWith(
        u"An error occurred while trying to access the Parvane Updates page."_s));
    about.findChild<QPushButton*>(u"websiteButton"_s)->click();
    EXPECT_TRUE(shell.prompter.lastMessage().startsWith(
        u"An error occurred while trying to access the Parvane website."_s));
}

TEST_F(UpdateCheck, TheHelpMenuCommandReportsTheLatestVersion)
{
    VersionServer server("5.0.0.0");
    point(server.url());
    MainWindow window(shell.context, shell.document, {});
    // The menu action is found by object name and triggered as a user would.
    window.findChild<QAction*>(u"checkUpdateAction"_s)->trigger();
    // The check answers later; the window goes on meanwhile.
    EXPECT_TRUE(shell.prompter.shown().empty());
    EXPECT_TRUE(waitForMessage());
    EXPECT_EQ(shell.prompter.lastMessage(), u"Latest Version is 5.0.0.0"_s);
}

// One table row: input text, expected state, and the expected value, which is 0 unless the state
// is Number.
struct VersionCase {
    const char16_t* text;
    VersionNumber::State state;
    int value;
};

class VersionNumbers : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionNumbers, MadeFromTheDigitPlaces)
{
    const VersionNumber number = VersionNumber::of(QString::fromUtf16(GetParam().text));
    EXPECT_EQ(number.state, GetParam().state);
    EXPECT_EQ(number.value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionNumbers,
    ::testing::Values(VersionCase{u"5.0.0.0", VersionNumber::State::Number, 5000},
                      VersionCase{u"5.0.0.10", VersionNumber::State::Number, 50010},
                      VersionCase{u"4.1.2.3", VersionNumber::State::Number, 4123},
                      VersionCase{u"5.0.0.x", VersionNumber::State::NotANumber, 0},
                      VersionCase{u"5.0.0", VersionNumber::State::NoNumber, 0},
                      VersionCase{u"", VersionNumber::State::NoNumber, 0},
                      VersionCase{u"5.0.0.100", VersionNumber::State::NoNumber, 0}));

} // namespace
