#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The program's own version and the web addresses it uses, in one place. The program uses
// standard(); tests replace the addresses with a server of their own.
struct ProductInfo {
    // "a.b.c.d": the form the version page publishes and the update check compares.
    QString version;
    QUrl versionPage;
    QUrl helpPage;
    QUrl downloadPage;
    QUrl homePage;
    QUrl atoInstructionsPage;
    QString supportEmail;
    // How long the update check may wait for the version page before it gives up.
    int updateTimeoutMs = 5000;
    // Whether the computer is connected at all; when not set, the system is asked.
    std::function<bool()> isOnline;

    static ProductInfo standard();
    static QString applicationTitle();
};
