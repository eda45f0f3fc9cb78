#pragma once

#include <QString>
#include <functional>

class Prompter;
struct ProductInfo;

// Compares the program's version with the latest version of its release, which the maker
// publishes as the first line of a small web page. The check waits for the page with the
// window still painting (but not taking input), and gives up after the product's timeout.
class UpdateChecker {
public:
    struct Outcome {
        // No connection, or the page could not be read.
        bool failed = false;
        // Both version numbers were made and compared.
        bool compared = false;
        int ownNumber = 0;
        int latestNumber = 0;
        QString latestText;
        bool newerAvailable() const { return compared && ownNumber < latestNumber; }
    };

    UpdateChecker(const ProductInfo& product, Prompter& prompter);

    // Replaces the question "is this computer connected at all?" (tests answer it themselves).
    void setConnectivityProbe(std::function<bool()> probe) { m_connected = std::move(probe); }

    // The full check with its messages: the start-up check and the first half of the commands.
    Outcome runFullCheck();
    // Help > Check For Update: the full check, then the latest version when this one is it.
    void checkFromMenu();
    // The about box's Check for Update: the same with the about box's wording.
    void checkFromAbout();

    static QString versionLabel(const ProductInfo& product);

private:
    struct Page {
        enum class Problem { None, NoConnection, Unreadable } problem = Problem::None;
        QString firstLine;
    };
    Page fetchVersionPage() const;
    void checkThenConfirm(const QString& latestIntro);

    const ProductInfo& m_product;
    Prompter& m_prompter;
    std::function<bool()> m_connected;
};
