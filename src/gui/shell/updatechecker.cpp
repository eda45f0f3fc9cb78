#include "shell/updatechecker.h"

#include "shell/productinfo.h"
#include "shell/prompter.h"
#include "shell/versionnumber.h"

#include <QEventLoop>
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
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return true;
    return QNetworkInformation::instance()->reachability() !=
           QNetworkInformation::Reachability::Disconnected;
}

bool meansNoConnection(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::HostNotFoundError ||
           error == QNetworkReply::TemporaryNetworkFailureError ||
           error == QNetworkReply::NetworkSessionFailedError;
}

} // namespace

UpdateChecker::UpdateChecker(const ProductInfo& product, Prompter& prompter)
    : m_product(product), m_prompter(prompter),
      m_connected(product.isOnline ? product.isOnline : systemSaysConnected)
{
}

QString UpdateChecker::versionLabel(const ProductInfo& product)
{
    return u"Version: "_s + product.version;
}

UpdateChecker::Page UpdateChecker::fetchVersionPage() const
{
    Page page;
    QNetworkAccessManager network;
    QNetworkRequest request(m_product.versionPage);
    request.setHeader(QNetworkRequest::UserAgentHeader, u"My Session"_s);
    request.setTransferTimeout(m_product.updateTimeoutMs);
    QNetworkReply* reply = network.get(request);

    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(m_product.updateTimeoutMs + 500);
    // The window keeps painting while the page comes, but clicks and keys wait: nothing else
    // may start while the check is under way.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!reply->isFinished()) {
        reply->abort();
        page.problem = Page::Problem::Unreadable;
    } else if (reply->error() != QNetworkReply::NoError) {
        page.problem = meansNoConnection(reply->error()) ? Page::Problem::NoConnection
                                                         : Page::Problem::Unreadable;
    } else {
        const QByteArray body = reply->readAll();
        const qsizetype end = body.indexOf('\n');
        page.firstLine = QString::fromLatin1(end < 0 ? body : body.left(end)).trimmed();
    }
    delete reply;
    return page;
}

UpdateChecker::Outcome UpdateChecker::runFullCheck()
{
    Outcome outcome;
    const VersionNumber own = VersionNumber::of(m_product.version);
    if (own.state == VersionNumber::State::NotANumber) {
        m_prompter.message(u"Error - Version number does not convert to a valid integer."_s,
                           Prompter::Icon::Exclamation);
        return outcome;
    }
    outcome.ownNumber = own.value;

    Page page;
    if (!m_connected())
        page.problem = Page::Problem::NoConnection;
    else
        page = fetchVersionPage();
    if (page.problem == Page::Problem::NoConnection) {
        outcome.failed = true;
        m_prompter.message(
            u"Unable to check for updates\nas there is no Internet connection available."_s,
            Prompter::Icon::Exclamation);
        return outcome;
    }
    if (page.problem == Page::Problem::Unreadable) {
        outcome.failed = true;
        m_prompter.message(u"An error has occurred while trying to retrieve the latest version "
                           u"number from the Server."_s,
                           Prompter::Icon::Exclamation);
        return outcome;
    }

    outcome.latestText = page.firstLine;
    const VersionNumber latest = VersionNumber::of(page.firstLine);
    // A first line that is no version at all (an error page, say) is reported like one that
    // does not convert, rather than being compared as version 0.
    if (latest.state != VersionNumber::State::Number || own.state != VersionNumber::State::Number) {
        if (latest.state != VersionNumber::State::Number)
            m_prompter.message(u"Version number does not convert to a valid integer."_s,
                               Prompter::Icon::Exclamation);
        return outcome;
    }
    outcome.latestNumber = latest.value;
    outcome.compared = true;
    if (outcome.newerAvailable()) {
        m_prompter.message(
            u"Version "_s + outcome.latestText +
                u" is now available from our website. \n\nIt is recommended you use the "
                u"Download Update function from the Help menu and download the new version. "
                u"\n\nOnce downloaded, you can un-install this version and install and use the "
                u"newer version. \n\nSaved files and settings will not be affected."_s,
            Prompter::Icon::Information);
    }
    return outcome;
}

void UpdateChecker::checkThenConfirm(const QString& latestIntro)
{
    const Outcome outcome = runFullCheck();
    if (outcome.compared && !outcome.failed && !outcome.newerAvailable())
        m_prompter.message(latestIntro + outcome.latestText, Prompter::Icon::Information);
}

void UpdateChecker::checkFromMenu()
{
    checkThenConfirm(u"Latest Version is "_s);
}

void UpdateChecker::checkFromAbout()
{
    checkThenConfirm(u"The latest available version for this Release is "_s);
}
