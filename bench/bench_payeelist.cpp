// The payee list and the data review with a hundred thousand payees: opening each (rows built,
// sorted and shown), sorting a column, and Check All. Runs offscreen.
#include "core/clock.h"
#include "core/model/payeeanswers.h"
#include "core/model/report.h"
#include "core/settings/settingsstore.h"
#include "core/validation/payeeentry.h"
#include "core/validation/payeerules.h"
#include "gui/controls/sortlistview.h"
#include "gui/payees/datareviewdialog.h"
#include "gui/payees/payeelistdialog.h"
#include "gui/shell/dialogcontext.h"
#include "gui/shell/dialogopener.h"
#include "gui/shell/productinfo.h"
#include "gui/shell/prompter.h"
#include "gui/shell/reportdocument.h"
#include "gui/shell/sessionsettings.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int PayeeCount = 100'000;

// Answers every prompt with no window. Messages return Ok, file and folder requests return empty
// names, and password returns no answer, so nothing in the timed loops waits for input.
class QuietPrompter final : public Prompter {
public:
    Answer message(const QString&, Icon, Buttons) override { return Answer::Ok; }
    QString saveFileName(const FileRequest&) override { return {}; }
    QString openFileName(const FileRequest&) override { return {}; }
    QStringList openFileNames(const FileRequest&) override { return {}; }
    QString folder(const QString&, const QString&) override { return {}; }
    std::optional<PasswordAnswer> password(const PasswordRequest&) override { return {}; }
    bool openUrl(const QUrl&) override { return true; }
    void setClipboardText(const QString&) override {}
};

// Reports that no dialog kind can be opened and returns a default outcome, so an action in the
// list never raises a further dialog.
class NoDialogs final : public DialogOpener {
public:
    bool canOpen(DialogKind) const override { return false; }
    DialogOutcome open(const DialogContext&, DialogKind, QWidget*, const QVariant&) override
    {
        return {};
    }
};

// A report of many payees as an import leaves them: varied names, dates and TFNs, one in
// twenty with a fault Check All finds.
void fillReport(Report& report)
{
    static const QStringList surnames = {u"Smith"_s,  u"Nguyen"_s,   u"Williams"_s, u"Brown"_s,
                                         u"Jones"_s,  u"O'Brien"_s,  u"Taylor"_s,   u"Wilson"_s,
                                         u"Martin"_s, u"Anderson"_s, u"Lee"_s,      u"Thompson"_s};
    // The fields set here are shared by every payee. Only the surname, payroll number and signed
    // date change in the loop.
    PayeeEntry entry;
    entry.tfn = u"123456782"_s;
    entry.titleChoice = TitleChoice::Mr;
    entry.firstName = u"Sam"_s;
    entry.nameChanged = YesNo::No;
    entry.dobDay = u"01"_s;
    entry.dobMonth = u"02"_s;
    entry.dobYear = u"1980"_s;
    entry.address1 = u"1 High St"_s;
    entry.suburb = u"Sunshine"_s;
    entry.postcode = u"3020"_s;
    entry.state = u"VIC"_s;
    entry.basisOfPayment = u"Full-time employment"_s;
    entry.residency = PayeeAnswers::AustralianResident;
    entry.taxFreeThreshold = YesNo::Yes;
    entry.helpDebt = YesNo::No;
    entry.signaturePresent = true;

    // A fixed seed gives the same report on each run, so timings from different runs can be
    // compared.
    QRandomGenerator random(20200715);
    for (int id = 1; id <= PayeeCount; ++id) {
        // The id % 997 suffix repeats surnames: id 1000 and id 3 both get 3. The Surname column
        // therefore has many ties to sort.
        entry.surname = surnames[random.bounded(surnames.size())] + QString::number(id % 997);
        entry.payrollNumber = u"E%1"_s.arg(random.bounded(1000000));
        // The day is 1 to 28 and the month 1 to 6, both padded to two digits (7 becomes "07").
        // With year 2020, every signed date falls before the clock's 15 July 2020.
        entry.signedDay = u"%1"_s.arg(1 + random.bounded(28), 2, 10, QChar(u'0'));
        entry.signedMonth = u"%1"_s.arg(1 + random.bounded(6), 2, 10, QChar(u'0'));
        entry.signedYear = u"2020"_s;
        CCards payee = BuildPayeeRecord(entry, id, 0);
        // Every payee starts unchecked, so Check All has the whole list to go through.
        payee.SetChecked(u"No"_s);
        if (id % 20 == 0)
            payee.SetPostcode(u"0800"_s);
        report.PutPayee(std::move(payee));
    }
    // Keeps the report's highest ID equal to the last ID given out in the loop.
    report.SetHighestPayeeId(PayeeCount);
}

// Members are built in declaration order. store needs folder, session needs store, and context
// takes references to all of the members before it, so moving a field below one that uses it would
// pass an unbuilt object.
struct Bench {
    QTemporaryDir folder;
    SettingsStore store{folder.filePath(u"settings.ini"_s), folder.filePath(u"Documents"_s)};
    SessionSettings session{store};
    QuietPrompter prompter;
    NoDialogs opener;
    // A fixed time makes the date rules give the same results on each run.
    FixedClock clock{QDateTime(QDate(2020, 7, 15), QTime(10, 0))};
    ProductInfo product = ProductInfo::standard();
    ReportDocument document;
    DialogContext context{document, store, session, prompter, opener, clock, product};

    Bench() { fillReport(document.report()); }
};

// The dialog's list of payees, as its user sees it.
SortListView* listOf(const QDialog& dialog, const QString& name)
{
    // Finds the list by object name. The result is null if the dialog has no child with that name.
    return dialog.findChild<SortListView*>(name);
}

Bench& bench()
{
    // Built on the first call and then shared by every benchmark. The 100,000-payee report is
    // built once, before any timed loop.
    static Bench shared;
    return shared;
}

template <typename Dialog> void openAndShow(benchmark::State& state, const QString& list)
{
    Bench& b = bench();
    for (auto _ : state) {
        // The dialog is built, shown and destroyed inside each iteration, so all three count in
        // the time.
        Dialog dialog(b.context);
        dialog.show();
        // Runs the pending show, layout and paint events, so the time covers the list as it is
        // displayed and not only as it is constructed.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(listOf(dialog, list)->model()->rowCount());
    }
}

void BM_OpenPayeeList(benchmark::State& state)
{
    openAndShow<PayeeListDialog>(state, u"payeeList"_s);
}
BENCHMARK(BM_OpenPayeeList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenDataReview(benchmark::State& state)
{
    openAndShow<DataReviewDialog>(state, u"reviewList"_s);
}
BENCHMARK(BM_OpenDataReview)->Unit(benchmark::kMillisecond)->Iterations(3);

// A click on a heading, as the clerk sorts: the payee list's columns by number.
void BM_SortColumn(benchmark::State& state)
{
    Bench& b = bench();
    // Built and shown once, before the loop, so only the sorts are timed.
    PayeeListDialog dialog(b.context);
    dialog.show();
    QCoreApplication::processEvents();
    const int column = int(state.range(0));
    for (auto _ : state) {
        listOf(dialog, u"payeeList"_s)->headingClicked(column);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SortColumn)
    ->Arg(0) // Payee ID
    ->Arg(2) // Surname
    ->Arg(5) // Date Signed
    ->Arg(6) // Checked
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Check All: the rule book over every payee, the list rebuilt and sorted by "Checked".
void BM_CheckAll(benchmark::State& state)
{
    Bench& b = bench();
    PayeeListDialog dialog(b.context);
    dialog.show();
    QCoreApplication::processEvents();
    // Clicking the button runs the same path as a clerk's click. processEvents then lets the
    // rebuilt list finish updating before the next iteration.
    QPushButton* checkAll = dialog.findChild<QPushButton*>(u"checkAllButton"_s);
    for (auto _ : state) {
        checkAll->click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_CheckAll)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // An offscreen platform is the default unless the environment already names one. It has to be
    // set before QApplication is created.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application has to exist before any dialog is made, and the dialogs are made inside
    // RunSpecifiedBenchmarks.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
