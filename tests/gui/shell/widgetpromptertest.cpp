#include "gui/shell/widgetprompter.h"

#include "gui/shell/productinfo.h"
#include "gui/support/user.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Answer = Prompter::Answer;
using Buttons = Prompter::Buttons;
using Icon = Prompter::Icon;

namespace {

// Plays the user in the modal windows the prompter opens: each step waits until a window of
// its kind is the active modal one, then acts on it. A step runs from the event loop rather
// than from the watch itself, so that the watch goes on while a step waits in a window of its
// own (Save waiting for the answer to the overwrite question). A script that is not played out
// within five seconds fails the test and closes what is open, so that nothing waits for ever.
class ModalScript {
public:
    ModalScript()
    {
        m_clock.start();
        QObject::connect(&m_watch, &QTimer::timeout, &m_watch, [this] { watch(); });
        m_watch.start(10);
    }
    ~ModalScript() { EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " steps not played"; }

    template <typename Window> void then(std::function<void(Window*)> act)
    {
        m_steps.push_back({[](QWidget* shown) { return qobject_cast<Window*>(shown) != nullptr; },
                           [act](QWidget* shown) { act(qobject_cast<Window*>(shown)); }});
    }

private:
    struct Step {
        std::function<bool(QWidget*)> fits;
        std::function<void(QWidget*)> act;
    };

    void watch()
    {
        QWidget* shown = QApplication::activeModalWidget();
        if (m_clock.elapsed() > 5000) {
            if (auto* dialog = qobject_cast<QDialog*>(shown)) {
                ADD_FAILURE() << "left open: " << dialog->metaObject()->className();
                dialog->reject();
            }
            return;
        }
        if (m_starting || !shown || m_steps.empty() || !m_steps.front().fits(shown))
            return;
        const Step step = m_steps.front();
        m_steps.pop_front();
        m_starting = true;
        QTimer::singleShot(0, &m_watch, [this, step, target = QPointer<QWidget>(shown)] {
            m_starting = false;
            if (target)
                step.act(target);
        });
    }

    std::deque<Step> m_steps;
    bool m_starting = false;
    QTimer m_watch;
    QElapsedTimer m_clock;
};

QAbstractButton* boxButton(QMessageBox* box, QMessageBox::StandardButton which)
{
    QAbstractButton* button = box->button(which);
    EXPECT_NE(button, nullptr) << "no button " << int(which);
    return button;
}

// Types the name into the file dialog's name box and presses its Save or Open button.
void chooseFile(QFileDialog* dialog, const QString& name)
{
    User::type(*dialog, u"fileNameEdit"_s, name);
    auto* buttons = User::find<QDialogButtonBox>(*dialog, u"buttonBox"_s);
    const auto role = dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                      : QDialogButtonBox::Open;
    User::click(buttons->button(role));
}

void cancel(QFileDialog* dialog)
{
    User::click(
        User::find<QDialogButtonBox>(*dialog, u"buttonBox"_s)->button(QDialogButtonBox::Cancel));
}

class WidgetPrompterTest : public ::testing::Test {
protected:
    // The widget file dialogs, as a desktop without dialogs of its own shows them.
    static void SetUpTestSuite() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    void createFile(const QString& name) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Prompter::FileRequest reportRequest() const
    {
        return {.title = u"Save As"_s,
                .filter = u"Parvane Files (*.tfnr)"_s,
                .defaultSuffix = u"tfnr"_s,
                .startFolder = folder.path()};
    }

    QTemporaryDir folder;
    WidgetPrompter prompter;
};

// Each set of buttons is a message box with exactly those buttons, each answering as itself.
TEST_F(WidgetPrompterTest, EachSetOfButtonsAnswersAsTheButtonPressed)
{
    using B = QMessageBox::StandardButton;
    struct Case {
        Buttons buttons;
        QMessageBox::StandardButtons shown;
        B pressed;
        Answer answer;
    };
    // clang-format off
    const Case cases[] = {
        {Buttons::Ok,          B::Ok,                      B::Ok,     Answer::Ok},
        {Buttons::OkCancel,    B::Ok | B::Cancel,          B::Ok,     Answer::Ok},
        {Buttons::OkCancel,    B::Ok | B::Cancel,          B::Cancel, Answer::Cancel},
        {Buttons::YesNo,       B::Yes | B::No,             B::Yes,    Answer::Yes},
        {Buttons::YesNo,       B::Yes | B::No,             B::No,     Answer::No},
        {Buttons::YesNoCancel, B::Yes | B::No | B::Cancel, B::Yes,    Answer::Yes},
        {Buttons::YesNoCancel, B::Yes | B::No | B::Cancel, B::No,     Answer::No},
        {Buttons::YesNoCancel, B::Yes | B::No | B::Cancel, B::Cancel, Answer::Cancel},
    };
    // clang-format on
    for (const Case& c : cases) {
        ModalScript user;
        user.then<QMessageBox>([&c](QMessageBox* box) {
            EXPECT_EQ(box->standardButtons(), c.shown);
            User::click(boxButton(box, c.pressed));
        });
        EXPECT_EQ(prompter.message(u"Proceed?"_s, Icon::Question, c.buttons), c.answer)
            << int(c.buttons) << " pressing " << int(c.pressed);
    }
}

TEST_F(WidgetPrompterTest, TheIconTitleAndTextAreShownAsTheyAre)
{
    // clang-format off
    const std::pair<Icon, QMessageBox::Icon> icons[] = {
        {Icon::None,        QMessageBox::NoIcon},
        {Icon::Information, QMessageBox::Information},
        {Icon::Exclamation, QMessageBox::Warning},
        {Icon::Error,       QMessageBox::Critical},
        {Icon::Question,    QMessageBox::Question},
    };
    // clang-format on
    for (const auto& [icon, shown] : icons) {
        ModalScript user;
        user.then<QMessageBox>([shown](QMessageBox* box) {
            EXPECT_EQ(box->icon(), shown);
            EXPECT_EQ(box->windowTitle(), ProductInfo::applicationTitle());
            // Written for boxes that break lines only where the text says: "\r\n" is one break,
            // and an ampersand or a tag is shown as itself.
            EXPECT_EQ(box->text(), u"Saved to C:\\Reports & <Old>.\n\nDone."_s);
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            User::click(boxButton(box, QMessageBox::Ok));
        });
        EXPECT_EQ(
            prompter.message(u"Saved to C:\\Reports & <Old>.\r\n\r\nDone."_s, icon, Buttons::Ok),
            Answer::Ok);
    }
}

// A name typed without a suffix takes the request's; the chooser starts in the request's folder
// with its title, its filter and the proposed name.
TEST_F(WidgetPrompterTest, SaveAddsTheDefaultSuffixToANameTypedWithoutOne)
{
    struct Case {
        QString typed;
        QString chosen;
    };
    // clang-format off
    const Case cases[] = {
        {u"fortnight"_s,      u"fortnight.tfnr"_s},
        {u"fortnight.tfnr"_s, u"fortnight.tfnr"_s},
        {u"fortnight.bak"_s,  u"fortnight.bak"_s},
    };
    // clang-format on
    for (const Case& c : cases) {
        ModalScript user;
        user.then<QFileDialog>([&](QFileDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), u"Save As"_s);
            EXPECT_EQ(dialog->nameFilters(), QStringList{u"Parvane Files (*.tfnr)"_s});
            EXPECT_EQ(QDir(dialog->directory()), QDir(folder.path()));
            chooseFile(dialog, c.typed);
        });
        EXPECT_EQ(prompter.saveFileName(reportRequest()), path(c.chosen)) << c.typed.toStdString();
    }

    Prompter::FileRequest proposed = reportRequest();
    proposed.proposedName = u"TFNDEC"_s;
    proposed.defaultSuffix = u"N01"_s;
    ModalScript user;
    user.then<QFileDialog>([](QFileDialog* dialog) {
        EXPECT_EQ(User::text(*dialog, u"fileNameEdit"_s), u"TFNDEC"_s);
        User::click(
            User::find<QDialogButtonBox>(*dialog, u"buttonBox"_s)->button(QDialogButtonBox::Save));
    });
    EXPECT_EQ(prompter.saveFileName(proposed), path(u"TFNDEC.N01"_s));
}

// Saving over a file asks first (No goes back to the chooser), unless the request says the
// caller asks itself.
TEST_F(WidgetPrompterTest, SavingOverAFileAsksFirstUnlessTheCallerAsksItself)
{
    createFile(u"old.tfnr"_s);
    {
        ModalScript user;
        user.then<QFileDialog>([](QFileDialog* dialog) { chooseFile(dialog, u"old"_s); });
        user.then<QMessageBox>([](QMessageBox* question) {
            EXPECT_TRUE(question->text().contains(u"old.tfnr"_s));
            User::click(boxButton(question, QMessageBox::No));
        });
        user.then<QFileDialog>([](QFileDialog* dialog) { cancel(dialog); });
        EXPECT_EQ(prompter.saveFileName(reportRequest()), QString());
    }
    {
        ModalScript user;
        user.then<QFileDialog>([](QFileDialog* dialog) { chooseFile(dialog, u"old"_s); });
        user.then<QMessageBox>(
            [](QMessageBox* question) { User::click(boxButton(question, QMessageBox::Yes)); });
        EXPECT_EQ(prompter.saveFileName(reportRequest()), path(u"old.tfnr"_s));
    }
    Prompter::FileRequest unasked = reportRequest();
    unasked.confirmOverwrite = false;
    ModalScript user;
    user.then<QFileDialog>([](QFileDialog* dialog) { chooseFile(dialog, u"old"_s); });
    EXPECT_EQ(prompter.saveFileName(unasked), path(u"old.tfnr"_s));
}

TEST_F(WidgetPrompterTest, OpenReturnsTheFilesChosenAndNothingOnCancel)
{
    createFile(u"a.txt"_s);
    createFile(u"b.txt"_s);
    const Prompter::FileRequest request{.title = u"Open"_s,
                                        .filter = u"Text Files (*.txt)"_s,
                                        .startFolder = folder.path(),
                                        .confirmOverwrite = false};
    {
        ModalScript user;
        user.then<QFileDialog>([](QFileDialog* dialog) {
            EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
            chooseFile(dialog, u"b.txt"_s);
        });
        EXPECT_EQ(prompter.openFileName(request), path(u"b.txt"_s));
    }
    {
        ModalScript user;
        user.then<QFileDialog>([](QFileDialog* dialog) {
            EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
            chooseFile(dialog, u"\"a.txt\" \"b.txt\""_s);
        });
        EXPECT_EQ(prompter.openFileNames(request),
                  (QStringList{path(u"a.txt"_s), path(u"b.txt"_s)}));
    }
    ModalScript user;
    user.then<QFileDialog>([](QFileDialog* dialog) { cancel(dialog); });
    EXPECT_EQ(prompter.openFileName(request), QString());
}

} // namespace
