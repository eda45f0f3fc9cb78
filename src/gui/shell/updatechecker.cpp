/*
 * Fetches a version page and compares its first line with the program's own version, telling the
 * user the result by message boxes. start cancels any fetch still running, resets the outcome and
 * either finishes at once (no built-in check, an unreadable own version, or no connection) or
 * sends the request under two timeouts. The reply handler turns the network result into a Problem
 * for pageArrived, which shows the message that fits and calls finish. finish hands the outcome to
 * the callback given to start, at most once per start.
 */
#include "gui/shell/updatechecker.h"

#include "gui/shell/productinfo.h"
#include "gui/shell/prompter.h"
#include "gui/shell/versionnumber.h"

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Only a definite "disconnected" from the system counts; where the system cannot tell, the
// fetch itself finds out.
bool systemSaysConnected()
{
    // Returns true when no network-information backend can be loaded, so the fetch itself decides.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return true;
    return QNetworkInformation::instance()->reachability() !=
           QNetworkInformation::Reachability::Disconnected;
}

bool meansNoConnection(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::TemporaryNetworkFailureError ||
           error == QNetworkReply::NetworkSessionFailedError;
}

} // namespace

// A connectivity test supplied by the product info takes the place of the system's.
UpdateChecker::UpdateChecker(const ProductInfo& product, Prompter& prompter)
    : m_product(product), m_prompter(prompter),
      m_connected(product.isOnline ? product.isOnline : systemSaysConnected)
{
}

UpdateChecker::~UpdateChecker()
{
    if (m_reply) {
        QNetworkReply* reply = std::exchange(m_reply, nullptr);
        // Disconnecting before the abort keeps the finished handler from running while the object
        // is being destroyed.
        reply->disconnect();
        reply->abort();
        delete reply;
    }
}

QString UpdateChecker::versionLabel(const ProductInfo& product)
{
    return u"Version: "_s + product.version;
}

QString UpdateChecker::packageManagerMessage()
{
    return u"This copy of Parvane does not look for updates itself: new versions come with "
           u"your system's package manager, together with the rest of your software.\n\n"
           u"To update, use your system's software updater, or run \"sudo apt update && sudo "
           u"apt upgrade\" in a terminal."_s;
}

bool UpdateChecker::isAvailable() const
{
    return m_product.updateCheckBuiltIn();
}

void UpdateChecker::start(Confirm confirm, std::function<void(const Outcome&)> done)
{
    // An earlier fetch is dropped without its handler, so its callback is never called; the new
    // callback replaces it.
    if (m_reply) {
        QNetworkReply* reply = std::exchange(m_reply, nullptr);
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
    m_confirm = confirm;
    m_done = std::move(done);
    m_outcome = {};
    if (!isAvailable()) {
        // With Confirm::Nothing the user is not told that this copy does not check for itself; the
        // callback still runs.
        if (confirm != Confirm::Nothing)
            m_prompter.message(packageManagerMessage(), Prompter::Icon::Information);
        finish(m_outcome);
        return;
    }

    const VersionNumber own = VersionNumber::of(m_product.version);
    if (own.state == VersionNumber::State::NotANumber) {
        m_prompter.message(u"Error - Version number does not convert to a valid integer."_s,
                           Prompter::Icon::Exclamation);
        finish(m_outcome);
        return;
    }
    m_outcome.ownNumber = own.value;
    if (!m_connected()) {
        // Goes through pageArrived so that offline shows the same message as a failed fetch,
        // without sending a request.
        pageArrived(Problem::NoConnection, {});
        return;
    }

    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(m_product.versionPage);
    request.setHeader(QNetworkRequest::UserAgentHeader, u"Parvane/"_s + m_product.version);
    request.setTransferTimeout(m_product.updateTimeoutMs);
    m_reply = m_network->get(request);
    // A second guard, should the transfer timeout not fire (a server that accepts and idles).
    m_guard = std::make_unique<QTimer>();
    m_guard->setSingleShot(true);
    QObject::connect(m_guard.get(), &QTimer::timeout, m_network.get(), [this] {
        if (m_reply)
            m_reply->abort();
    });
    m_guard->start(m_product.updateTimeoutMs + 500);
    QObject::connect(m_reply, &QNetworkReply::finished, m_network.get(), [this] {
        // m_reply is cleared first so that the guard and the destructor no longer touch this
        // reply; it is deleted later because this runs inside its own signal.
        QNetworkReply* reply = std::exchange(m_reply, nullptr);
        m_guard->stop();
        reply->deleteLater();
        if (reply->error() == QNetworkReply::HostNotFoundError)
            pageArrived(Problem::HostNotFound, {});
        else if (meansNoConnection(reply->error()))
            pageArrived(Problem::NoConnection, {});
        else if (reply->error() != QNetworkReply::NoError)
            pageArrived(Problem::Unreadable, {});
        else {
            // At most 4096 bytes are read, and only up to the first newline: "1.2.3\r\nrest" gives
            // "1.2.3\r", trimmed to "1.2.3".
            const QByteArray body = reply->read(4096);
            const qsizetype end = body.indexOf('\n');
            pageArrived(Problem::None,
                        QString::fromLatin1(end < 0 ? body : body.left(end)).trimmed());
        }
    });
}

void UpdateChecker::pageArrived(Problem problem, const QString& firstLine)
{
    Outcome& outcome = m_outcome;
    switch (problem) {
    case Problem::NoConnection:
        outcome.failed = true;
        m_prompter.message(
            u"Unable to check for updates\nas there is no Internet connection available."_s,
            Prompter::Icon::Exclamation);
        return finish(outcome);
    case Problem::HostNotFound:
        outcome.failed = true;
        m_prompter.message(u"Unable to check for updates\nas the update server "_s +
                               m_product.versionPage.host() + u" could not be found."_s,
                           Prompter::Icon::Exclamation);
        return finish(outcome);
    case Problem::Unreadable:
        outcome.failed = true;
        m_prompter.message(u"An error has occurred while trying to retrieve the latest version "
                           u"number from the Server."_s,
                           Prompter::Icon::Exclamation);
        return finish(outcome);
    case Problem::None:
        break;
    }

    outcome.latestText = firstLine;
    // The program's own version is parsed again. It was already rejected in start when it is not a
    // number at all, but it can still be in another state that is not a number, which finishes
    // here without a message.
    const VersionNumber own = VersionNumber::of(m_product.version);
    const VersionNumber latest = VersionNumber::of(firstLine);
    // A first line that is no version at all (an error page, say) is reported like one that
    // does not convert, rather than being compared as version 0.
    if (latest.state != VersionNumber::State::Number || own.state != VersionNumber::State::Number) {
        if (latest.state != VersionNumber::State::Number)
            m_prompter.message(u"Version number does not convert to a valid integer."_s,
                               Prompter::Icon::Exclamation);
        return finish(outcome);
    }
    outcome.latestNumber = latest.value;
    outcome.compared = true;
    // Beyond the newer-version case, the message depends on where the check came from. With
    // Confirm::Nothing nothing is shown when no newer version exists.
    if (outcome.newerAvailable()) {
        m_prompter.message(
            u"Version "_s + outcome.latestText +
                u" is now available from our website. \n\nIt is recommended you use the "
                u"Download Update function from the Help menu and download the new version. "
                u"\n\nOnce downloaded, you can un-install this version and install and use the "
                u"newer version. \n\nSaved files and settings will not be affected."_s,
            Prompter::Icon::Information);
    } else if (m_confirm == Confirm::Menu) {
        m_prompter.message(u"Latest Version is "_s + outcome.latestText,
                           Prompter::Icon::Information);
    } else if (m_confirm == Confirm::About) {
        m_prompter.message(u"The latest available version for this Release is "_s +
                               outcome.latestText,
                           Prompter::Icon::Information);
    }
    finish(outcome);
}

void UpdateChecker::finish(const Outcome& outcome)
{
    // Taking the callback out first makes it run at most once, and lets it call start again
    // without that new callback being cleared.
    if (auto done = std::exchange(m_done, {}))
        done(outcome);
}
