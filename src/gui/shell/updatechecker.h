#pragma once

#include <QString>
#include <functional>
#include <memory>

class Prompter;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
struct ProductInfo;

// Compares the program's version with the latest version of its release, which a release feed
// publishes as its first line. Only a build that names a feed checks at all; without one the
// commands say that updates come with the package manager. The check never holds up the
// window: start() returns at once and the messages come when the feed answers.
class UpdateChecker {
public:
    struct Outcome {
        // No connection, the feed's host not found, or the feed could not be read.
        bool failed = false;
        // Both version numbers were made and compared.
        bool compared = false;
        int ownNumber = 0;
        int latestNumber = 0;
        QString latestText;
        bool newerAvailable() const { return compared && ownNumber < latestNumber; }
    };
    // What is said when this version is already the latest: nothing (at start-up), or the
    // Help menu's or the about box's confirmation.
    enum class Confirm { Nothing, Menu, About };

    UpdateChecker(const ProductInfo& product, Prompter& prompter);
    ~UpdateChecker();

    // Whether this build checks for updates at all.
    bool isAvailable() const;
    // Starts a check (a running one is given up). Without a feed, Menu and About say that
    // updates come with the package manager and Nothing does nothing.
    void start(Confirm confirm, std::function<void(const Outcome&)> done = {});

    static QString versionLabel(const ProductInfo& product);
    // What the update commands say in a build without a release feed.
    static QString packageManagerMessage();

private:
    enum class Problem { None, NoConnection, HostNotFound, Unreadable };
    Outcome startChecked(Confirm confirm, std::function<void(const Outcome&)>& done);
    void pageArrived(Problem problem, const QString& firstLine);
    void finish(const Outcome& outcome);

    const ProductInfo& m_product;
    Prompter& m_prompter;
    std::function<bool()> m_connected;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QNetworkReply* m_reply = nullptr;
    std::unique_ptr<QTimer> m_guard;
    Confirm m_confirm = Confirm::Nothing;
    Outcome m_outcome;
    std::function<void(const Outcome&)> m_done;
};
