#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The program's own version and the addresses it may use, in one place. Every address but the
// tax office's comes from the build (see cmake/ParvaneProduct.cmake) and is empty unless whoever
// builds the program owns it. The program uses standard(); tests put in addresses of their own.
struct ProductInfo {
    // "a.b.c.d": the form the release feed publishes and the update check compares.
    QString version;
    // The release feed; empty when the update check is not built in.
    QUrl versionPage;
    // Where a newer release is downloaded; empty: the web site, or the guide when none.
    QUrl downloadPage;
    // The program's web site; empty: "Visit Website" opens the guide's About page.
    QUrl homePage;
    QUrl atoInstructionsPage;
    // The mailbox a fault may be reported to; empty: no message names one.
    QString supportEmail;
    // How long the update check may wait for the release feed before it gives up.
    int updateTimeoutMs = 5000;
    // Whether the computer is connected at all; when not set, the system is asked.
    std::function<bool()> isOnline;

    // Whether this build checks for updates itself (a release feed was named at build time).
    bool updateCheckBuiltIn() const { return !versionPage.isEmpty(); }

    static ProductInfo standard();
    static QString applicationTitle();
};
