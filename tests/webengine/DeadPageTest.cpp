// A bank's page that stops working (its renderer killed by its process id, as an out-of-memory
// kill or a crash ends it), met as a screen-reader user meets it, in the real engine over AT-SPI:
// nothing of the dead page is left for a screen reader to ask about, the page's alert goes with
// the page, the failure takes the focus and is spoken once, in words that say what happened, also
// after a close warning that was open, and one key leaves; and a page that does not respond is
// told once, in a notice that says so when it answers and leads back to it. Runs where a screen reader is on
// (with-a-screen-reader.sh).
#include <csignal>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/mobileSDK_UI/root/RootTestSupport.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/support/TestHttpsServer.h"
#include "tests/support/qt/FlowDriver.h"
#include "tests/webengine/AccessibleMarks.h"
#include "tests/webengine/FlowPages.h"
#include "tests/webengine/PageScreens.h"
#include "zelvoSDK/startup/QtHost.h"

namespace mobileSDK_UI::test {
namespace {

constexpr const char* kPagesAlert = "We sent a code to your phone";
constexpr const char* kCodeField = "One-time code";

// A bank's challenge whose code field fills the top of the page, where a click puts the focus.
std::string pageWithACodeField() {
    return std::string("<html><head><title>") + zelvo::test::kShownTitle +
           "</title></head><body style=\"margin:0\"><label>" + kCodeField +
           " <input name=\"code\" style=\"display:block;width:100%;height:200px\"></label></body></html>";
}

// A bank's page that, once shown, opens an alert and waits on it.
std::string pageWithAnAlert() {
    return std::string("<html><head><title>") + zelvo::test::kShownTitle +
           "</title></head><body><p>Enter the code</p><script>setTimeout(() => alert(\"" + kPagesAlert +
           "\"), 0);</script></body></html>";
}

// The item that has Qt Quick's focus, as a failure's message names it.
// The engine's own items are built without C++ type information: read unchecked.
__attribute__((no_sanitize("vptr"))) std::string focusNamed(const QQuickItem* item) {
    if (item == nullptr) return "nothing";
    return std::string(item->metaObject()->className()) + " '" + item->objectName().toStdString() + "'";
}

struct Heard {
    // The names of the nodes that gained the focus, in order: what a screen reader spoke.
    std::vector<QString> focused;
    // The texts told without a focus move (notifications that show, announcements), in order.
    std::vector<QString> announced;
    // The accessible tree afterwards: (role, name, has the focus).
    struct Node {
        QString role;
        QString name;
        bool focused = false;
    };
    std::vector<Node> tree;

    int spoken(const QString& name) const { return static_cast<int>(std::count(focused.begin(), focused.end(), name)); }
    // The role of the focused node named `name`; empty when it has not the focus.
    QString focusedRole(const QString& name) const {
        const auto found = std::find_if(tree.begin(), tree.end(), [&](const Node& node) { return node.focused && node.name == name; });
        return found == tree.end() ? QString() : found->role;
    }
    bool hasDialogStartingWith(const QString& prefix) const {
        return std::any_of(tree.begin(), tree.end(),
                           [&](const Node& node) { return node.role == QStringLiteral("dialog") && node.name.startsWith(prefix); });
    }
    std::string told() const {
        std::string text;
        for (const auto& name : focused) text += "  focus: '" + name.toStdString() + "'\n";
        for (const auto& node : tree) {
            text += "  [" + node.role.toStdString() + "] '" + node.name.toStdString() + "'" + (node.focused ? " focused" : "") + "\n";
        }
        return text;
    }
};

// What a screen reader is told of this process's focus, over AT-SPI, from its start to `stop()`.
// The reader runs beside the event loop, which answers it meanwhile.
class FocusListener {
public:
    // Ready once it hears what `window` sends: Qt learns from the registry that someone listens
    // before it sends focus events.
    explicit FocusListener(QQuickWindow& window) {
        const QString script = QFileInfo(QStringLiteral(ZELVO_ACCESSIBLE_TREE)).dir().filePath(QStringLiteral("focus-events.py"));
        reader_.start(QStringLiteral("/usr/bin/python3"), {script, QString::number(QCoreApplication::applicationPid())});
        ready_ = zelvo::test::waitFor([&] { return out_.contains("ready\n") || !readMore(); }) && out_.contains("ready\n") &&
                 zelvo::test::listenerCaughtUp(window, [this] { return marks(); });
    }
    ~FocusListener() {
        if (reader_.state() != QProcess::NotRunning) {
            reader_.kill();
            reader_.waitForFinished();
        }
    }
    FocusListener(const FocusListener&) = delete;
    FocusListener& operator=(const FocusListener&) = delete;

    bool ready() const { return ready_; }
    // How often a node named `name` gained the focus so far.
    int timesHeard(const QString& name) {
        readMore();
        return parse().spoken(name);
    }
    // Asks the process, as a screen reader asks about its last focus, about the node named
    // `name` that last gained the focus. Gives "gone" when the process no longer knows it, else
    // "answered" and what it answered; and how many web documents its tree still holds.
    std::pair<std::string, int> ask(const QString& name) {
        const int asked = static_cast<int>(out_.count("\nasked\t"));
        reader_.write(QStringLiteral("ask %1\n").arg(name).toUtf8());
        zelvo::test::waitFor([&] { return !readMore() || out_.count("\ndocuments\t") > asked; });
        const QStringList lines = QString::fromUtf8(out_).split(u'\n', Qt::SkipEmptyParts);
        std::pair<std::string, int> answer{"no answer", -1};
        for (const QString& line : lines) {
            if (line.startsWith(QStringLiteral("asked\t"))) answer.first = line.mid(6).replace(u'\t', u' ').toStdString();
            if (line.startsWith(QStringLiteral("documents\t"))) answer.second = line.mid(10).toInt();
        }
        return answer;
    }
    // What the reader printed so far, for a failure's message.
    std::string soFar() {
        readMore();
        return parse().told();
    }
    // How often `text` was told without a focus move so far.
    int timesAnnounced(const QString& text) {
        readMore();
        const Heard heard = parse();
        return static_cast<int>(std::count(heard.announced.begin(), heard.announced.end(), text));
    }
    // Whether a node named `name` gained the focus so far.
    bool heard(const QString& name) {
        readMore();
        return parse().spoken(name) > 0;
    }
    Heard stop() {
        reader_.closeWriteChannel();
        zelvo::test::waitFor([&] { return !readMore(); });
        return parse();
    }

private:
    int marks() {
        readMore();
        return static_cast<int>(QString::fromUtf8(out_).split(u'\n').count(QStringLiteral("marker")));
    }
    // Takes what the reader printed; false once it has ended.
    bool readMore() {
        out_ += reader_.readAllStandardOutput();
        return reader_.state() != QProcess::NotRunning;
    }
    Heard parse() const {
        Heard heard;
        for (const QString& line : QString::fromUtf8(out_).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(u'\t');
            if (fields[0] == QStringLiteral("focus") && fields.size() >= 3) heard.focused.push_back(fields[2]);
            if (fields[0] == QStringLiteral("announcement") && fields.size() >= 3) heard.announced.push_back(fields[2]);
            if (fields[0] == QStringLiteral("node") && fields.size() >= 5) {
                heard.tree.push_back({fields[2], fields[3], fields[4] == QStringLiteral("focused")});
            }
        }
        return heard;
    }

    QProcess reader_;
    QByteArray out_;
    bool ready_ = false;
};

// A screen reader that runs as the application starts, and what the SDK object does in a host
// before the host's window shows: the engine builds the pages' accessible trees, and Qt Quick's
// types are known before its first item moves.
struct ScreenReaderRunning {
    ScreenReaderRunning() {
        running = zelvo::test::screenReaderKnown();
        zelvoSDK::offerWebPagesToAssistiveTechnology();
        zelvoSDK::makeQtQuickTypesKnown();
    }
    bool running = false;
};

// The flows shown where a screen reader reads them.
struct ShownToAScreenReader : ScreenReaderRunning, ShownFlows {
    ShownToAScreenReader() { active = active && running; }
};

// One flow shown where a screen reader reads the pages, with the page of `row`.
struct FlowShownToAScreenReader {
    FlowShownToAScreenReader(const PagesOfTheFlow& pages, const PagesOfTheFlow::Row& row) {
        flow.initWith({cardMethod(), pages.bank()});
        if (!shown.active) return;
        view = shown.rootOver(flow.viewModel());
        if (view) row.showPage(flow);
    }
    bool shows() const { return shown.active && view != nullptr; }

    RootHarness flow;
    ShownToAScreenReader shown;
    std::unique_ptr<QQuickItem> view;
};

// The page's alert open when the renderer is killed. Before, the alert stayed over the failure,
// nothing was spoken, and leaving took a close warning whose focused button led back to the dead
// page.
TEST(ScreenReader, ABanksPageThatStopsTakesItsAlertAlongIsHeardOnceAndIsLeftWithOneKey) {
    const PagesOfTheFlow pages(pageWithAnAlert());
    const auto& rows = pages.rows;

    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        FlowShownToAScreenReader on(pages, row);
        ASSERT_TRUE(on.shows());
        ASSERT_TRUE(zelvo::test::waitFor([&] { return on.flow.viewModel().alertMessage().toString() == QLatin1String(kPagesAlert); }))
            << "the page's alert never showed";

        FocusListener listener(on.shown.window);
        ASSERT_TRUE(listener.ready()) << "no screen reader's view of the accessibility bus";
        killThePageUntilItsFailureShows(on.view.get());
        if (::testing::Test::HasFatalFailure()) return;
        // Long enough for a second focus move, were there one, to be told as well.
        zelvo::test::waitFor([&] { return listener.heard(row.stoppedWords); });
        QTest::qWait(1'500);
        const Heard heard = listener.stop();

        EXPECT_FALSE(on.flow.viewModel().alertShown()) << "the page's alert stayed over the failure";
        EXPECT_FALSE(heard.hasDialogStartingWith(QStringLiteral("Message from"))) << heard.told();
        const QString focusedRole = heard.focusedRole(row.stoppedWords);
        EXPECT_FALSE(focusedRole.isEmpty()) << "the failure has not the focus:\n" << heard.told();
        EXPECT_EQ(heard.spoken(row.stoppedWords), 1) << "the failure is not spoken once:\n" << heard.told();
        // A screen reader reads a sheet's texts (labels) as the focus enters it from the alert: a
        // focused text there is spoken twice.
        EXPECT_NE(focusedRole, QStringLiteral("label")) << "the failure is spoken twice";

        on.shown.key(Qt::Key_Return);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !on.flow.finishes.empty(); })) << "one Return did not leave";
        EXPECT_EQ(on.flow.finishes, std::vector<std::string>{"byUser"});
        EXPECT_FALSE(on.flow.viewModel().alertShown()) << on.flow.viewModel().alertTitle().toStdString();
    }
}

// The customer asked to close the page and "Cancel this payment?" is open when the page stops.
// Before, "Continue payment" gave the focus back to the header's Close, and the failure was never
// heard.
TEST(ScreenReader, ACloseWarningOpenAsABanksPageStopsLeavesTheFocusOnTheFailure) {
    const PagesOfTheFlow pages(zelvo::test::pageTitled("Enter the code"));
    for (const auto& row : pages.rows) {
        SCOPED_TRACE(row.what);
        FlowShownToAScreenReader on(pages, row);
        ASSERT_TRUE(on.shows());
        ASSERT_NE(pageOnceShown(on.view.get()), nullptr) << "the page never showed";
        QQuickItem* close = zelvo::test::shownItemNamed(on.view.get(), QStringLiteral("closeButton"));
        ASSERT_NE(close, nullptr);
        close->forceActiveFocus(Qt::TabFocusReason);
        on.shown.key(Qt::Key_Return);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return on.flow.viewModel().alertShown(); })) << "no close warning";
        ASSERT_EQ(on.flow.viewModel().alertTitle(), QStringLiteral("Cancel this payment?"));

        FocusListener listener(on.shown.window);
        ASSERT_TRUE(listener.ready()) << "no screen reader's view of the accessibility bus";
        killThePageUntilItsFailureShows(on.view.get());
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(on.flow.viewModel().alertShown()) << "the close warning went by itself";
        // "Continue payment" has the focus.
        on.shown.key(Qt::Key_Return);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !on.flow.viewModel().alertShown(); }));
        zelvo::test::waitFor([&] { return listener.heard(row.stoppedWords); });
        QTest::qWait(1'500);
        const Heard heard = listener.stop();
        EXPECT_FALSE(heard.focusedRole(row.stoppedWords).isEmpty()) << "the failure has not the focus:\n" << heard.told();
        EXPECT_EQ(heard.spoken(row.stoppedWords), 1) << "the failure is not spoken once:\n" << heard.told();
        EXPECT_TRUE(on.flow.finishes.empty());

        on.shown.key(Qt::Key_Return);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !on.flow.finishes.empty(); })) << "one Return did not leave";
        EXPECT_EQ(on.flow.finishes, std::vector<std::string>{"byUser"});
    }
}

// The customer is in the code field of the bank's page when its renderer ends, ten times over in
// one engine, while a screen reader asks about its last focus, as it does when the focus moves on
// (to the failure): the dead field is gone from the process, no web document is left in its tree,
// and the application lives on. Before, the dead page's document and field stayed, still
// answering as focused; asked for the document's parent the engine read the ended renderer's
// freed view and the application died with a segmentation fault, as it did under Orca.
TEST(ScreenReader, NothingOfABanksPageThatStoppedIsLeftForAScreenReaderToAskAbout) {
    const PagesOfTheFlow pages(pageWithACodeField());
    const QString stoppedWords = pages.rows.front().stoppedWords;
    ShownToAScreenReader shown;
    ASSERT_TRUE(shown.active);
    FocusListener listener(shown.window);
    ASSERT_TRUE(listener.ready()) << "no screen reader's view of the accessibility bus";
    for (int kill = 1; kill <= 10; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        RootHarness flow;
        flow.initWith({cardMethod()});
        const auto view = shown.rootOver(flow.viewModel());
        ASSERT_NE(view, nullptr);
        pages.showChallenge(flow);
        QQuickItem* page = pageOnceShown(view.get());
        ASSERT_NE(page, nullptr) << "the page never showed";
        const int fieldFocused = listener.timesHeard(QLatin1String(kCodeField));
        const int failureTold = listener.timesHeard(stoppedWords);
        QTest::mouseClick(&shown.window, Qt::LeftButton, {}, page->mapToScene(QPointF(page->width() / 2, 60)).toPoint());
        ASSERT_TRUE(zelvo::test::waitFor([&] { return listener.timesHeard(QLatin1String(kCodeField)) > fieldFocused; }))
            << "the code field never had the focus";

        std::string focusTrail;
        const QMetaObject::Connection trail = QObject::connect(&shown.window, &QQuickWindow::activeFocusItemChanged, &shown.window, [&] {
            focusTrail += "  " + focusNamed(shown.window.activeFocusItem()) + "\n";
        });
        const std::shared_ptr<void> trailEnds(nullptr, [trail](void*) { QObject::disconnect(trail); });
        zelvo::test::killTheRendererOnceShown([&] { return zelvo::test::webPageIn(view.get()); });
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(zelvo::test::waitFor([&] { return listener.timesHeard(stoppedWords) > failureTold; }))
            << "the failure was not heard; it "
            << (zelvo::test::shownItemNamed(view.get(), QStringLiteral("pageLoadError")) ? "shows" : "never showed")
            << "; the window is " << (shown.window.isActive() ? "active" : "not active") << ", its focus on "
            << focusNamed(shown.window.activeFocusItem()) << " after:\n"
            << focusTrail << "heard:\n"
            << listener.soFar();
        const auto [answer, documents] = listener.ask(QLatin1String(kCodeField));
        EXPECT_EQ(answer, "gone") << "a screen reader still reaches the dead page's code field";
        EXPECT_EQ(documents, 0) << "the dead page's document is still in the accessible tree";

        // Past the failure's first moment, in which it takes no key.
        const auto* navigation = view->property("navigation").value<QQuickItem*>();
        ASSERT_TRUE(zelvo::test::waitFor([&] { return navigation && navigation->property("takesPresses").toBool(); }));
        shown.key(Qt::Key_Return);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !flow.finishes.empty(); })) << "one Return did not leave";
        EXPECT_EQ(flow.finishes, std::vector<std::string>{"byUser"});
    }
}

// The customer types into the bank's code field as the page stops answering (its renderer
// stopped): the notice that it does not respond takes the focus in a dialog and is heard once,
// Wait first; once the page answers again the notice says so, told once, with the focus on Back
// to the page, which leads back into the code field, heard there. Before, the page was ended in
// the notice's place; then the notice went by itself, told only after the page had been read, so
// that a Return meant for it sent the bank's form.
TEST(ScreenReader, ABanksPageThatDoesNotRespondIsHeardOnceAndItsNoticeSaysSoWhenItAnswers) {
    const PagesOfTheFlow pages(pageWithACodeField());
    const QString wait = QStringLiteral("Wait");
    for (const auto& row : pages.rows) {
        SCOPED_TRACE(row.what);
        FlowShownToAScreenReader on(pages, row);
        ASSERT_TRUE(on.shows());
        FocusListener listener(on.shown.window);
        ASSERT_TRUE(listener.ready()) << "no screen reader's view of the accessibility bus";
        QQuickItem* page = pageOnceShown(on.view.get());
        ASSERT_NE(page, nullptr) << "the page never showed";
        QTest::mouseClick(&on.shown.window, Qt::LeftButton, {}, page->mapToScene(QPointF(page->width() / 2, 60)).toPoint());
        ASSERT_TRUE(zelvo::test::waitFor([&] { return listener.timesHeard(QLatin1String(kCodeField)) > 0; }))
            << "the code field never had the focus";
        const int fieldFocused = listener.timesHeard(QLatin1String(kCodeField));

        const auto renderer = static_cast<pid_t>(page->property("renderProcessPid").toLongLong());
        ASSERT_TRUE(zelvo::test::isOurRenderer(renderer)) << renderer << " is no renderer of this process";
        ASSERT_EQ(::kill(renderer, SIGSTOP), 0);
        const std::shared_ptr<void> resume(nullptr, [renderer](void*) {
            if (zelvo::test::isOurRenderer(renderer)) ::kill(renderer, SIGCONT);
        });
        // The stopped page cannot answer: no wait races it.
        const QPointer<QObject> gate = keyGateOf(*page);
        ASSERT_NE(gate, nullptr);
        gate->setProperty("answerTimeout", 0);
        gate->setProperty("silenceTimeout", 0);
        on.shown.key(Qt::Key_1);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return listener.heard(wait); })) << "the notice was not heard";
        EXPECT_EQ(on.flow.viewModel().alertTitle(), QStringLiteral("Page not responding"));
        const auto [answer, documents] = listener.ask(wait);
        EXPECT_NE(answer.find("push button"), std::string::npos) << answer;
        EXPECT_NE(answer.find("dialog"), std::string::npos) << "Wait is not in a dialog: " << answer;
        // Long enough for a second focus move, were there one, to be told as well.
        QTest::qWait(1'500);

        // Once told, the page is not told again while the test goes on, and a page that answers is
        // never taken for a silent one.
        ASSERT_NE(gate, nullptr) << "the page went while its notice showed: " << on.flow.viewModel().alertTitle().toStdString()
                                 << ", " << on.flow.finishes.size() << " completions";
        gate->setProperty("answerTimeout", zelvo::test::kEventBoundMs);
        gate->setProperty("silenceTimeout", zelvo::test::kEventBoundMs);
        ::kill(renderer, SIGCONT);
        const QString back = QStringLiteral("Back to the page");
        const QString answered = QStringLiteral("Page responding again");
        ASSERT_TRUE(zelvo::test::waitFor([&] { return listener.heard(back); })) << "the page's answer was not heard";
        EXPECT_EQ(on.flow.viewModel().alertTitle(), answered);
        EXPECT_EQ(on.flow.viewModel().alertMessage().toString(), row.respondingAgainWords);
        EXPECT_TRUE(zelvo::test::waitFor([&] { return listener.timesAnnounced(answered) > 0; }))
            << "the page's answer was not told";
        EXPECT_EQ(listener.timesHeard(QLatin1String(kCodeField)), fieldFocused) << "the notice left before it was told";
        // Once the moment in which the notice's new button takes no press has passed.
        auto* alert = on.view->property("alert").value<QObject*>();
        ASSERT_NE(alert, nullptr);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return alert->property("takesPresses").toBool(); }));
        on.shown.key(Qt::Key_Return);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !on.flow.viewModel().alertShown(); })) << "Back to the page did not lead back";
        EXPECT_TRUE(zelvo::test::waitFor([&] { return listener.timesHeard(QLatin1String(kCodeField)) > fieldFocused; }))
            << "the focus did not come back to the code field";
        // Long enough for a second telling, were there one, to be heard as well.
        QTest::qWait(1'500);
        const Heard heard = listener.stop();
        EXPECT_EQ(heard.spoken(wait), 1) << "the notice is not spoken once:\n" << heard.told();
        EXPECT_EQ(heard.spoken(back), 1) << "the answer is not spoken once:\n" << heard.told();
        EXPECT_EQ(std::count(heard.announced.begin(), heard.announced.end(), answered), 1);
        EXPECT_TRUE(on.flow.finishes.empty());
    }
}

}  // namespace
}  // namespace mobileSDK_UI::test
