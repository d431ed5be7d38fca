// The keys of a web page that answers late or not at all, with a stand-in for the page whose
// answers the test gives: nothing typed on it is lost or reordered while the customer stays on
// it, Escape, Tab and Shift+Tab leave it once it is silent, it is told as not responding only
// while the keys are in it, the notice takes only the keys it uses and stays once the page
// answers, nothing typed before a document showed reaches it, and F6 leaves a page whatever it
// does with keys. The real engine's pages meet the same in tests/webengine.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/EventBound.h"

namespace mobileSDK_UI {
namespace {

// A page (it takes every key it is given, Tab too, and writes it down), the controls before and
// after it, an alert over them, and the page's key gate. Keys the page leaves unused go to its
// parent, as the engine hands them on.
constexpr const char* kScene = R"(
import QtQuick
import QtQuick.Controls.Basic
import mobileSDK_UI

Window {
    id: window

    visible: true
    width: 300
    height: 300
    property string given: ""
    property string passedOn: ""
    property string alertGot: ""
    property int lastAsk: 0
    property int told: 0
    property int respondingAgain: 0
    // What the notices said of what was typed: "told:kept", "again:lost", "again:partly", ...
    property string said: ""
    readonly property var fates: ["kept", "lost", "partly"]
    property int entered: 0
    property string released: ""

    function named(event) {
        switch (event.key) {
        case Qt.Key_Return: return "<ret>";
        case Qt.Key_Escape: return "<esc>";
        case Qt.Key_Tab: return "<tab>";
        case Qt.Key_Backtab: return "<backtab>";
        case Qt.Key_Space: return "<space>";
        case Qt.Key_Backspace: return "<bs>";
        case Qt.Key_Left: return "<left>";
        case Qt.Key_F6: return "<f6>";
        default: return event.text;
        }
    }

    Item { objectName: "before"; width: 10; height: 10; activeFocusOnTab: true }
    Item {
        y: 20
        width: 100
        height: 100
        Keys.onPressed: event => { window.passedOn += window.named(event); event.accepted = true; }
        Item {
            id: page

            objectName: "page"
            anchors.fill: parent
            activeFocusOnTab: true
            // As a view's document changes.
            signal urlChanged
            // As a view's console has a line, at the engine's level (0 info, 1 warning, 2 error).
            signal javaScriptConsoleMessage(int level, string message, int lineNumber, string sourceID)
            Keys.onPressed: event => { window.given += window.named(event); event.accepted = true; }
            Keys.onReleased: event => { window.released += window.named(event); event.accepted = true; }
        }
    }
    Item { objectName: "after"; y: 130; width: 10; height: 10; activeFocusOnTab: true }
    Popup {
        objectName: "alert"
        focus: true
        Item {
            width: 10
            height: 10
            focus: true
            Keys.onPressed: event => { window.alertGot += window.named(event); event.accepted = true; }
        }
    }
    PageKeyGate {
        objectName: "gate"
        view: page
        onAskPage: ask => window.lastAsk = ask
        onNotResponding: typed => { window.told += 1; window.said += "told:" + window.fates[typed] + " "; }
        onRespondingAgain: typed => { window.respondingAgain += 1; window.said += "again:" + window.fates[typed] + " "; }
        onKeysEntered: window.entered += 1
    }
}
)";

constexpr int kHour = 3'600'000;

// The wall clock's time, as the page tells when it was first shown.
double now() { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()); }
// A page shown before the test began.
const double kLongAgo = now() - kHour;
constexpr double kNotShown = INFINITY;

class Scene {
public:
    Scene() {
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine_);
        component.setData(kScene, QUrl());
        made_.reset(component.create());
        window = qobject_cast<QQuickWindow*>(made_.get());
        EXPECT_NE(window, nullptr) << component.errorString().toStdString();
        if (!window) return;
        gate = window->findChild<QObject*>(QStringLiteral("gate"));
        alert = window->findChild<QObject*>(QStringLiteral("alert"));
        ready = QTest::qWaitForWindowExposed(window) && gate && alert;
    }

    QQuickItem* item(const char* name) const { return window->findChild<QQuickItem*>(QLatin1String(name)); }
    QString text(const char* property) const { return window->property(property).toString(); }
    int count(const char* property) const { return window->property(property).toInt(); }
    bool focused(const char* name) const { return window->activeFocusItem() == item(name); }

    void timeouts(int answer, int silence) {
        gate->setProperty("answerTimeout", answer);
        gate->setProperty("silenceTimeout", silence);
    }
    // A key pressed and let go, as the window gets it, with nothing else run meanwhile.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, text);
            QCoreApplication::sendEvent(window, &event);
        }
    }
    void type(const char* text) {
        for (const char* c = text; *c; ++c) type(static_cast<Qt::Key>(Qt::Key_0 + (*c - '0')), Qt::NoModifier, QString(QLatin1Char(*c)));
    }
    // The page's document, shown first at `shownAt`, answers the last question, and each that
    // the gate asks at once after it; its focus is in a frame or not.
    void answer(double shownAt = kLongAgo, bool keysInFrame = false) const {
        for (int asked = 0; asked != count("lastAsk");) {
            asked = count("lastAsk");
            answer(asked, shownAt, keysInFrame);
        }
    }
    void answer(int ask, double shownAt, bool keysInFrame = false) const {
        QMetaObject::invokeMethod(gate, "pageAnswered", Q_ARG(int, ask), Q_ARG(bool, true), Q_ARG(double, shownAt),
                                  Q_ARG(bool, keysInFrame));
    }
    // A document of the page tells of itself on the page's console ("keyGuard ..."), with the mark
    // that the gate's script gives it.
    bool tell(const QString& line) const { return writes(marked(line)); }
    QString marked(const QString& line) const {
        static const QRegularExpression kMark(QStringLiteral("^const keyGuardMark = \"([0-9a-z]+)\";\n"));
        const QRegularExpressionMatch mark = kMark.match(gate->property("guardScript").toString());
        EXPECT_TRUE(mark.hasMatch()) << "the gate's script sets no mark";
        return QString(line).insert(9, mark.captured(1) + QLatin1Char(' '));
    }
    // A line on the page's console, as the view has it from the engine.
    void console(int level, const QString& line) const {
        QMetaObject::invokeMethod(item("page"), "javaScriptConsoleMessage", Q_ARG(int, level), Q_ARG(QString, line),
                                  Q_ARG(int, 1), Q_ARG(QString, QStringLiteral("https://bank.example/page")));
    }
    // A line that the page writes on its console.
    bool writes(const QString& line) const {
        bool told = false;
        QMetaObject::invokeMethod(gate, "documentTold", Q_RETURN_ARG(bool, told), Q_ARG(QString, line));
        return told;
    }
    // A document that shows from now on: keys typed from here on are typed into it.
    double showsNow() const {
        const double shownAt = now() + 1;
        EXPECT_TRUE(QTest::qWaitFor([&] { return now() >= shownAt; }));
        return shownAt;
    }
    // Runs what is due now: timers of no length and moves of the focus, each in its turn.
    static void settle() {
        for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
    }
    // The keys in the page, and its question on their arrival answered; nothing is timed yet.
    bool keysInThePage() {
        if (!ready) return false;
        timeouts(kHour, kHour);
        item("page")->forceActiveFocus();
        settle();
        const int asked = count("lastAsk");
        answer();
        return focused("page") && asked > 0;
    }
    bool waitFor(const std::function<bool()>& condition) const {
        return QTest::qWaitFor(condition, zelvo::test::kEventBoundMs);
    }

    QQuickWindow* window = nullptr;
    QObject* gate = nullptr;
    QObject* alert = nullptr;
    bool ready = false;

private:
    QQmlEngine engine_;
    std::unique_ptr<QObject> made_;
};

// Keys typed while the page is silent wait for it, past the moment Escape and Tab stop waiting,
// and reach it in order once it answers. Before, what waited then was dropped.
TEST(PageKeyGate, KeysWaitForThePagesAnswerAndReachItInOrderHoweverLate) {
    Scene scene;
    ASSERT_TRUE(scene.keysInThePage());
    scene.type("12");
    EXPECT_EQ(scene.text("given"), QString()) << "a key went to a page that had not answered";
    scene.answer();
    EXPECT_EQ(scene.text("given"), QStringLiteral("12"));

    scene.timeouts(0, kHour);
    scene.type("34");
    Scene::settle();
    scene.type("5");
    scene.type(Qt::Key_Return);
    Scene::settle();
    EXPECT_EQ(scene.text("given"), QStringLiteral("12"));
    scene.answer();
    EXPECT_EQ(scene.text("given"), QStringLiteral("12345<ret>")) << "keys typed into a slow page were lost";
    EXPECT_EQ(scene.count("told"), 0);
    EXPECT_TRUE(scene.focused("page"));
}

// Once the page is silent, Escape, Tab and Shift+Tab leave it (the first of them among the

// A key typed while the page's answer for the key before it is on its way waits for a question
// asked after it: the key given before may set the page to work for as long as it likes (a code's
// second digit starts a script), and the key after it then meets a silent page as any other.
// Before, one answer let both go: an Escape stayed in the busy page without asking to close, and
// a digit in it without the notice.
TEST(PageKeyGate, AKeyTypedWhileTheAnswerForTheKeyBeforeWasOnItsWayWaitsForAnotherAnswer) {
    struct Row {
        const char* what;
        Qt::Key key;
        const char* text;
        const char* passedOn;
        // The silence after which the page is told as not responding, and whether it was.
        int silence;
        int told;
        const char* givenOnceTheScriptEnds;
    };
    const std::vector<Row> rows{
        {"Escape", Qt::Key_Escape, "", "<esc>", kHour, 0, "2"},
        {"a digit", Qt::Key_3, "3", "", 0, 1, "23"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.timeouts(0, row.silence);
        scene.type("2");
        const int askedForTwo = scene.count("lastAsk");
        scene.type(row.key, Qt::NoModifier, QLatin1String(row.text));
        scene.answer(askedForTwo, kLongAgo);
        EXPECT_EQ(scene.text("given"), QStringLiteral("2"));
        EXPECT_GT(scene.count("lastAsk"), askedForTwo) << "nothing asked the page after the key given";
        Scene::settle();
        EXPECT_EQ(scene.text("passedOn"), QLatin1String(row.passedOn));
        EXPECT_EQ(scene.count("told"), row.told);
        scene.answer();
        Scene::settle();
        EXPECT_EQ(scene.text("given"), QLatin1String(row.givenOnceTheScriptEnds));
    }
}
// waiting keys as the answer time passes, later ones at once), and nothing typed before reaches
// the page afterwards, whenever it answers.
TEST(PageKeyGate, EscapeTabAndShiftTabLeaveASilentPageAndWhatWasTypedBeforeNeverReachesIt) {
    struct Row {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focusedAfter;
        const char* passedOn;
    };
    const std::vector<Row> rows{
        {"Escape", Qt::Key_Escape, Qt::NoModifier, "page", "<esc>"},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "after", ""},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "before", ""},
    };
    for (const auto& row : rows) {
        for (const bool typedBeforeTheAnswerTime : {true, false}) {
            SCOPED_TRACE(std::string(row.what) + (typedBeforeTheAnswerTime ? " waiting" : " once silent"));
            Scene scene;
            ASSERT_TRUE(scene.keysInThePage());
            scene.timeouts(0, kHour);
            scene.type("12");
            if (typedBeforeTheAnswerTime) scene.type(row.key, row.modifiers);
            Scene::settle();
            if (!typedBeforeTheAnswerTime) scene.type(row.key, row.modifiers);
            Scene::settle();
            EXPECT_TRUE(scene.focused(row.focusedAfter));
            EXPECT_EQ(scene.text("passedOn"), QLatin1String(row.passedOn));
            scene.answer();
            Scene::settle();
            EXPECT_EQ(scene.text("given"), QString()) << "typed before the customer left, given after";
        }
    }
}

// The page is told as not responding only while the keys are in it: as the silence ends, or
// once the keys come back to a page still silent. A page that hangs before anything was typed is
// found out as the keys reach it. Keys the customer took elsewhere never reach the page later.
TEST(PageKeyGate, ASilentPageIsToldAsNotRespondingWhileTheKeysAreInIt) {
    {
        SCOPED_TRACE("keys typed into it");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.timeouts(0, 0);
        scene.type("1");
        ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; }));
        scene.answer();
        EXPECT_EQ(scene.count("respondingAgain"), 1);
        EXPECT_EQ(scene.text("given"), QStringLiteral("1"));
    }
    {
        SCOPED_TRACE("keys taken elsewhere, then back");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.timeouts(0, 0);
        scene.type("1");
        scene.item("after")->forceActiveFocus();
        Scene::settle();
        EXPECT_EQ(scene.count("told"), 0) << "told while the customer was elsewhere";
        scene.item("page")->forceActiveFocus();
        ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; }));
        scene.answer();
        Scene::settle();
        EXPECT_EQ(scene.text("given"), QString()) << "typed before the customer left, given after";
    }
    {
        SCOPED_TRACE("silent before the keys reach it");
        Scene scene;
        ASSERT_TRUE(scene.ready);
        scene.timeouts(0, 0);
        scene.item("page")->forceActiveFocus();
        ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; })) << "a page hung from its load was never told";
    }
}

// A new answer time holds for the keys already waiting: set while a wait on a longer one is under
// way, the page is told as not responding on the new time, counted from when the wait began.
// Before, the wait kept the time it began with, and a page hung as the time was shortened went
// untold for as long.
TEST(PageKeyGate, ANewAnswerTimeHoldsForTheKeysAlreadyWaiting) {
    Scene scene;
    ASSERT_TRUE(scene.keysInThePage());
    scene.timeouts(kHour, 0);
    scene.type("1");
    Scene::settle();
    EXPECT_EQ(scene.count("told"), 0);
    scene.timeouts(0, 0);
    ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; })) << "the wait kept its hour";
    scene.answer();
    EXPECT_EQ(scene.text("given"), QStringLiteral("1"));
}

// A page that answers with none of its documents on the screen (its next document never shows: a
// stylesheet it waits for never comes, say) takes what is typed into it nowhere: it is told as not
// responding as a silent page is, counted from the first key, and the notice says that what was
// typed did not reach it; once a document of it shows, the notice says it responds again, and
// again that what was typed did not reach it. A document that shows in time is not told at all.
// Before, each key was dropped as the page answered, and nothing was ever told.
TEST(PageKeyGate, APageWhoseNextDocumentNeverShowsIsToldFromTheFirstKeyThatWentNowhere) {
    {
        SCOPED_TRACE("it never shows");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.timeouts(0, 0);
        scene.type("12");
        ASSERT_TRUE(scene.waitFor([&] {
            scene.answer(kNotShown);
            return scene.count("told") == 1;
        })) << "a page that took the keys nowhere was never told";
        EXPECT_EQ(scene.text("said"), QStringLiteral("told:lost "));
        EXPECT_EQ(scene.text("given"), QString());
        const double shownAt = scene.showsNow();
        ASSERT_TRUE(scene.tell(QStringLiteral("keyGuard page p2 shown %1").arg(shownAt, 0, 'f', 1)));
        scene.answer(shownAt);
        EXPECT_EQ(scene.text("said"), QStringLiteral("told:lost again:lost "));
    }
    {
        SCOPED_TRACE("it shows in time");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.timeouts(kHour, 0);
        scene.type("1");
        scene.answer(kNotShown);
        const double shownAt = scene.showsNow();
        ASSERT_TRUE(scene.tell(QStringLiteral("keyGuard page p2 shown %1").arg(shownAt, 0, 'f', 1)));
        scene.answer(shownAt);
        scene.type("2");
        scene.answer(shownAt);
        QTest::qWait(50);
        EXPECT_EQ(scene.count("told"), 0) << "told though it showed";
        EXPECT_EQ(scene.text("given"), QStringLiteral("2"));
    }
}

// What the notices say of what was typed is what becomes of it: kept for the page while nothing
// of it was dropped, lost when none of it still waits, partly when the first part was dropped and
// the rest waits (it alone reaches the page as the keys come back). Every press dropped counts:
// typed into a document that has gone or had not shown, before F6 or the focus left the page, or
// before an Escape that passed a silent page; a drop stays news until the notice told it or the
// page got keys typed after it. Before, the notice of a page that answered with nothing shown
// said "lost" while later keys waited for it, and one that answered said "kept" after F6 or the
// focus had taken the keys out and dropped them, or after the page had answered once with nothing
// to give it (a next page in the moment between its showing and its script's going busy).
TEST(PageKeyGate, TheNoticeSaysWhatBecomesOfWhatWasTyped) {
    struct Row {
        const char* what;
        // Types for the page (the page silent, its answer time an hour) until the answer time
        // ends; then, once told, the page answers.
        std::function<void(Scene&)> typeIntoTheSilentPage;
        std::function<void(Scene&)> answer;
        const char* said;
        const char* given;
    };
    const auto answeredFromTheSameDocument = [](Scene& scene) { scene.answer(kLongAgo); };
    const auto fSix = [](Scene& scene) {
        scene.type(Qt::Key_F6);
        Scene::settle();
        scene.type(Qt::Key_F6);
        Scene::settle();
    };
    double shownAt = 0;
    const std::vector<Row> rows{
        {"waiting", [](Scene& scene) { scene.type("4"); }, answeredFromTheSameDocument, "told:kept again:kept ", "4"},
        {"waiting, answered from another document", [](Scene& scene) { scene.type("4"); },
         [](Scene& scene) { scene.answer(scene.showsNow()); }, "told:kept again:lost ", ""},
        {"typed before the document showed, and after",
         [&](Scene& scene) {
             scene.type("12");
             scene.answer(kNotShown);
             shownAt = scene.showsNow();
             scene.type("3");
         },
         [&](Scene& scene) { scene.answer(shownAt); }, "told:partly again:partly ", "3"},
        {"typed before the document showed, which answered once as it showed, and after",
         [&](Scene& scene) {
             scene.type("12");
             scene.answer(kNotShown);
             shownAt = scene.showsNow();
             ASSERT_TRUE(scene.tell(QStringLiteral("keyGuard page p1 shown %1").arg(shownAt, 0, 'f', 1)));
             scene.answer(shownAt);
             scene.type("3");
         },
         [&](Scene& scene) { scene.answer(shownAt); }, "told:partly again:partly ", "3"},
        {"F6 out and back", [&](Scene& scene) {
             scene.type("12");
             fSix(scene);
         },
         answeredFromTheSameDocument, "told:lost again:lost ", ""},
        {"F6 out and back, then typed", [&](Scene& scene) {
             scene.type("12");
             fSix(scene);
             scene.type("3");
         },
         answeredFromTheSameDocument, "told:partly again:partly ", "3"},
        {"the focus taken elsewhere and back", [](Scene& scene) {
             scene.type("12");
             scene.item("after")->forceActiveFocus();
             Scene::settle();
             scene.item("page")->forceActiveFocus();
             Scene::settle();
         },
         answeredFromTheSameDocument, "told:lost again:lost ", ""},
        {"Escape waiting as the page fell silent", [](Scene& scene) {
             scene.type("12");
             scene.type(Qt::Key_Escape);
         },
         answeredFromTheSameDocument, "told:lost again:lost ", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        row.typeIntoTheSilentPage(scene);
        scene.timeouts(0, 0);
        ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; }));
        QMetaObject::invokeMethod(scene.alert, "open");
        Scene::settle();
        row.answer(scene);
        EXPECT_EQ(scene.text("said").toStdString(), row.said);
        QMetaObject::invokeMethod(scene.alert, "close");
        scene.timeouts(kHour, kHour);
        scene.item("page")->forceActiveFocus();
        Scene::settle();
        scene.answer(shownAt > 0 ? shownAt : kLongAgo);
        EXPECT_EQ(scene.text("given").toStdString(), row.given);
        shownAt = 0;
    }
}

// While the notice has the keys, what was typed into the page waits for it, with the keys that
// reach the window in the notice's first moments (pressed before it showed); once the page
// answers, they all reach it as the keys come back. Later keys are the notice's when it uses
// them (they move among and press its buttons); what else is typed meanwhile waits for the page
// with the rest, in order. Before, a digit typed on the notice was lost.
TEST(PageKeyGate, TheNoticeTakesOnlyTheKeysItUsesAndWhatElseIsTypedWaitsForThePage) {
    Scene scene;
    ASSERT_TRUE(scene.keysInThePage());
    scene.timeouts(0, 0);
    scene.gate->setProperty("noticeArrival", kHour);
    scene.type("12");
    ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; }));
    QMetaObject::invokeMethod(scene.alert, "open");
    Scene::settle();
    ASSERT_FALSE(scene.focused("page"));
    scene.type("3");
    scene.type(Qt::Key_Return);
    EXPECT_EQ(scene.text("alertGot"), QString()) << "a key pressed before the notice acted on it";
    scene.gate->setProperty("noticeArrival", 0);
    scene.type("4");
    scene.type(Qt::Key_Tab);
    scene.type(Qt::Key_Backspace);
    scene.type(Qt::Key_Left);
    scene.type("5");
    scene.type(Qt::Key_Space);
    scene.type(Qt::Key_Escape);
    EXPECT_EQ(scene.text("alertGot"), QStringLiteral("<tab><left><space><esc>"));

    scene.answer();
    EXPECT_EQ(scene.count("respondingAgain"), 1);
    EXPECT_EQ(scene.text("given"), QString()) << "given while the notice had the keys";
    QMetaObject::invokeMethod(scene.alert, "close");
    scene.item("page")->forceActiveFocus();
    Scene::settle();
    scene.answer();
    EXPECT_EQ(scene.text("given"), QStringLiteral("123<ret>4<bs>5"));
}

// Once the page answers, the notice keeps the keys until the customer goes back to the page: a
// key that presses a button is the notice's, whenever it comes, and what else is typed meanwhile
// waits for the page with the rest. Before, the notice went by itself, and a Return meant for
// Wait sent the page's form.
TEST(PageKeyGate, OnceThePageAnswersTheNoticeKeepsTheKeysUntilTheCustomerGoesBack) {
    Scene scene;
    ASSERT_TRUE(scene.keysInThePage());
    scene.timeouts(0, 0);
    scene.gate->setProperty("noticeArrival", 0);
    scene.type("1");
    ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; }));
    QMetaObject::invokeMethod(scene.alert, "open");
    Scene::settle();
    scene.timeouts(kHour, kHour);
    scene.answer();
    ASSERT_EQ(scene.count("respondingAgain"), 1);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) scene.type(key);
    scene.type("2");
    Scene::settle();
    EXPECT_EQ(scene.text("alertGot"), QStringLiteral("<ret><space><esc>"));
    EXPECT_EQ(scene.text("given"), QString()) << "given while the notice had the keys";

    QMetaObject::invokeMethod(scene.alert, "close");
    scene.item("page")->forceActiveFocus();
    Scene::settle();
    scene.answer();
    EXPECT_EQ(scene.text("given"), QStringLiteral("12"));
    EXPECT_EQ(scene.text("released"), QStringLiteral("12")) << "a release of the notice's key reached the page";
    scene.type(Qt::Key_Return);
    scene.answer();
    EXPECT_EQ(scene.text("given"), QStringLiteral("12<ret>"));
    EXPECT_EQ(scene.count("told"), 1);
}

// A key waits for the document the customer saw as they typed it: one typed into another
// document, before the one that answers was first shown, is dropped, with its release, whenever
// that comes; Escape, Tab and Shift+Tab among them do what they do on a page that does not
// answer. A document that answers with nothing shown yet has none of the keys typed into another
// so far; keys typed before any document showed wait for the first. A document that showed and
// left before it was asked told of its showing. An answer to a question asked before the view's
// document changed never counts, nor takes the notice away. Before, only which document answered
// was known, and a document that painted nothing of its own lost every key.
TEST(PageKeyGate, KeysTypedBeforeADocumentShowedNeverReachIt) {
    {
        SCOPED_TRACE("a document shown after the keys");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.type("12");
        const double shownAt = scene.showsNow();
        scene.answer(shownAt);
        EXPECT_EQ(scene.text("given"), QString()) << "keys typed into one document reached the next";
        scene.type("3");
        scene.answer(shownAt);
        EXPECT_EQ(scene.text("given"), QStringLiteral("3"));
        EXPECT_EQ(scene.text("released"), QStringLiteral("3"));
    }
    {
        SCOPED_TRACE("before any document showed");
        Scene scene;
        ASSERT_TRUE(scene.ready);
        scene.timeouts(kHour, kHour);
        scene.item("page")->forceActiveFocus();
        Scene::settle();
        scene.answer(kNotShown);
        scene.type("12");
        scene.answer(kNotShown);
        EXPECT_EQ(scene.text("given"), QString()) << "a key reached a document that showed nothing yet";
        const int asked = scene.count("lastAsk");
        const double shownAt = scene.showsNow();
        ASSERT_TRUE(scene.tell(QStringLiteral("keyGuard page p1 shown %1").arg(shownAt, 0, 'f', 1)));
        ASSERT_GT(scene.count("lastAsk"), asked) << "not asked as the page showed";
        scene.answer(shownAt);
        EXPECT_EQ(scene.text("given"), QStringLiteral("12")) << "keys typed before the first document showed were lost";
    }
    {
        SCOPED_TRACE("into a document that showed and left before it answered");
        Scene scene;
        ASSERT_TRUE(scene.ready);
        scene.timeouts(kHour, kHour);
        scene.item("page")->forceActiveFocus();
        Scene::settle();
        scene.answer(kNotShown);
        ASSERT_TRUE(scene.tell(QStringLiteral("keyGuard page p1 shown %1").arg(scene.showsNow(), 0, 'f', 1)));
        scene.showsNow();
        scene.type("3");
        scene.answer(scene.showsNow());
        EXPECT_EQ(scene.text("given"), QString()) << "a key typed into one document reached the next";
    }
    {
        SCOPED_TRACE("a document that has shown nothing yet");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.type("5");
        scene.answer(kNotShown);
        scene.type("6");
        scene.answer(kNotShown);
        EXPECT_EQ(scene.text("given"), QString()) << "a key reached a document that showed nothing yet";
        const double shownAt = scene.showsNow();
        scene.type("7");
        scene.answer(shownAt);
        EXPECT_EQ(scene.text("given"), QStringLiteral("7"));
    }
    for (const bool releasedBeforeTheAnswer : {true, false}) {
        SCOPED_TRACE(releasedBeforeTheAnswer ? "a press dropped, released before the answer"
                                             : "a press dropped, released after the answer");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(scene.window, &press);
        const double shownAt = scene.showsNow();
        if (releasedBeforeTheAnswer) QCoreApplication::sendEvent(scene.window, &release);
        scene.answer(shownAt);
        if (!releasedBeforeTheAnswer) QCoreApplication::sendEvent(scene.window, &release);
        scene.type("8");
        scene.answer(shownAt);
        EXPECT_EQ(scene.text("given"), QStringLiteral("8"));
        EXPECT_EQ(scene.text("released"), QStringLiteral("8")) << "the page got a release without its press";
    }
    {
        SCOPED_TRACE("the document changes while the notice shows");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.timeouts(0, 0);
        scene.type("1");
        ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; }));
        const int askedBefore = scene.count("lastAsk");
        QMetaObject::invokeMethod(scene.item("page"), "urlChanged");
        ASSERT_GT(scene.count("lastAsk"), askedBefore) << "not asked anew as the document changed";
        scene.answer(askedBefore, kLongAgo);
        EXPECT_EQ(scene.count("respondingAgain"), 0) << "the document on its way out took the notice away";
        EXPECT_EQ(scene.text("given"), QString());
        scene.answer(scene.showsNow());
        EXPECT_EQ(scene.count("respondingAgain"), 1);
        EXPECT_EQ(scene.text("given"), QString()) << "keys typed into one document reached the next";
    }
    struct Row {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focusedAfter;
        const char* passedOn;
    };
    for (const Row& row : {Row{"Escape", Qt::Key_Escape, Qt::NoModifier, "page", "<esc>"},
                           Row{"Tab", Qt::Key_Tab, Qt::NoModifier, "after", ""},
                           Row{"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "before", ""}}) {
        SCOPED_TRACE(std::string(row.what) + " typed before the document showed");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        scene.type("1");
        scene.type(row.key, row.modifiers);
        scene.answer(scene.showsNow());
        Scene::settle();
        EXPECT_TRUE(scene.focused(row.focusedAfter));
        EXPECT_EQ(scene.text("passedOn"), QLatin1String(row.passedOn));
        EXPECT_EQ(scene.text("given"), QString());
    }
}

// A frame's documents cannot be asked, but tell when they were created and shown: while the
// keys are in a frame, a key that waited while a frame's document was created reaches the page
// only when that document had shown before the key was typed, and so does a key typed while a
// frame's document that has the keys was there but had not shown, however many answers the page
// gave meanwhile. Keys for the page's own document are not the frames' concern. Other console
// lines are no such telling. Before, a key typed once the page had answered after a frame's
// document was created went to it: on two busy cores the letters typed while a frame's next
// document waited for its server reached it once it had shown.
TEST(PageKeyGate, KeysInAFrameNeverReachAFramesDocumentThatCameAsTheyWaitedBeforeItShowed) {
    const auto told = [](const char* id, const char* what, double at) {
        return QStringLiteral("keyGuard frame %1 %2 %3").arg(QLatin1String(id), QLatin1String(what)).arg(at, 0, 'f', 1);
    };
    {
        SCOPED_TRACE("a frame's next document busy before its first frame");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        const int asked = scene.count("lastAsk");
        ASSERT_TRUE(scene.tell(told("f2", "created", now())));
        EXPECT_GT(scene.count("lastAsk"), asked) << "not asked as a frame's document came";
        scene.type("23");
        const double shownAt = scene.showsNow();
        ASSERT_TRUE(scene.tell(told("f2", "shown", shownAt)));
        scene.answer(kLongAgo, true);
        EXPECT_EQ(scene.text("given"), QString()) << "keys typed into a frame's document reached its next one";
        scene.type("9");
        scene.answer(kLongAgo, true);
        EXPECT_EQ(scene.text("given"), QStringLiteral("9"));
    }
    {
        SCOPED_TRACE("a frame's document shown before the keys");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        ASSERT_TRUE(scene.tell(told("f3", "created", now())));
        ASSERT_TRUE(scene.tell(told("f3", "shown", now())));
        scene.showsNow();
        scene.type("4");
        scene.answer(kLongAgo, true);
        EXPECT_EQ(scene.text("given"), QStringLiteral("4"));
    }
    {
        SCOPED_TRACE("the keys in the page's own document");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        ASSERT_TRUE(scene.tell(told("f4", "created", now())));
        scene.type("5");
        scene.answer(kLongAgo, false);
        EXPECT_EQ(scene.text("given"), QStringLiteral("5"));
    }
    {
        SCOPED_TRACE("a frame's next document busy before its first frame, the page answering meanwhile");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        ASSERT_TRUE(scene.tell(told("f5", "created", now())));
        scene.answer(kLongAgo, true);
        scene.showsNow();
        scene.type("67");
        const double shownAt = scene.showsNow();
        ASSERT_TRUE(scene.tell(told("f5", "shown", shownAt)));
        scene.answer(kLongAgo, true);
        EXPECT_EQ(scene.text("given"), QString()) << "keys typed before a frame's document showed reached it";
        scene.type("8");
        scene.answer(kLongAgo, true);
        EXPECT_EQ(scene.text("given"), QStringLiteral("8"));
    }
    {
        SCOPED_TRACE("a frame's document that never shows, and the keys back in the page's own");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        ASSERT_TRUE(scene.tell(told("f6", "created", now())));
        scene.answer(kLongAgo, true);
        scene.showsNow();
        scene.type("6");
        scene.answer(kLongAgo, true);
        EXPECT_EQ(scene.text("given"), QString());
        scene.type("7");
        scene.answer(kLongAgo, false);
        EXPECT_EQ(scene.text("given"), QStringLiteral("7"));
    }
    {
        SCOPED_TRACE("a frame's document that never shows, and the keys in another frame's");
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        ASSERT_TRUE(scene.tell(told("f7", "created", now())));
        scene.answer(kLongAgo, true);
        scene.showsNow();
        ASSERT_TRUE(scene.tell(told("f8", "created", kLongAgo)));
        ASSERT_TRUE(scene.tell(told("f8", "shown", kLongAgo)));
        scene.answer(kLongAgo, true);
        scene.type("9");
        scene.answer(kLongAgo, true);
        EXPECT_EQ(scene.text("given"), QStringLiteral("9"));
    }
    Scene scene;
    ASSERT_TRUE(scene.ready);
    EXPECT_FALSE(scene.writes(QStringLiteral("keyGuard is a word on a page")));
    EXPECT_TRUE(scene.tell(QStringLiteral("keyGuard frame x shown never")));
    EXPECT_TRUE(scene.tell(QStringLiteral("keyGuard page x created 12")));
}

// Lines the page (or a frame of another site in it) writes on its console, however many and
// whatever they say, are not its documents telling of themselves: they ask the page nothing and
// cost no key. Before, each line of a made-up frame's document asked the page anew, made every
// answer stale and held the keys, and the gate kept every one of them.
TEST(PageKeyGate, LinesThePageWritesItselfHoldNoKey) {
    Scene scene;
    ASSERT_TRUE(scene.keysInThePage());
    scene.type("1");
    const int asked = scene.count("lastAsk");
    int taken = 0;
    for (int line = 0; line < 10'000; ++line) {
        taken += int(scene.writes(QStringLiteral("keyGuard frame f%1 created %2").arg(line).arg(now(), 0, 'f', 1)));
    }
    taken += int(scene.writes(QStringLiteral("keyGuard page p shown %1").arg(now() + kHour, 0, 'f', 1)));
    EXPECT_EQ(taken, 0) << "a line the page wrote was taken for its document's";
    EXPECT_EQ(scene.count("lastAsk"), asked) << "the page's own lines asked it anew";
    scene.answer(kLongAgo, true);
    EXPECT_EQ(scene.text("given"), QStringLiteral("1"));
}

// What the page's console has comes to the gate as the view has it from the engine: a line its
// documents tell of themselves with is taken (a frame's new document asks the page anew), and the
// page's own lines go to the "js" logging category at their level, as the engine logs them when
// nobody listens (warnings and errors; information only where the category is turned on).
TEST(PageKeyGate, TheViewsConsoleLinesReachTheGateAndThePagesOwnAreLogged) {
    static std::vector<std::pair<QtMsgType, QString>> logged;
    logged.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& where, const QString& line) {
        if (where.category && QLatin1String(where.category) == QLatin1String("js")) logged.emplace_back(type, line);
    });
    const std::shared_ptr<void> restore(nullptr, [before](void*) { qInstallMessageHandler(before); });
    Scene scene;
    ASSERT_TRUE(scene.ready);
    ASSERT_TRUE(scene.keysInThePage());

    const int asked = scene.count("lastAsk");
    scene.console(0, scene.marked(QStringLiteral("keyGuard frame f1 created %1").arg(now(), 0, 'f', 1)));
    EXPECT_EQ(scene.count("lastAsk"), asked + 1) << "a frame's new document did not reach the gate";
    for (int level : {0, 1, 2}) scene.console(level, QStringLiteral("the page's line at level %1").arg(level));
    scene.console(1, QStringLiteral("keyGuard frame f2 created 12"));
    EXPECT_EQ(scene.count("lastAsk"), asked + 1) << "a line the page wrote asked it anew";
    const std::vector<std::pair<QtMsgType, QString>> expected{
        {QtWarningMsg, QStringLiteral("the page's line at level 1")},
        {QtCriticalMsg, QStringLiteral("the page's line at level 2")},
        {QtWarningMsg, QStringLiteral("keyGuard frame f2 created 12")},
    };
    EXPECT_EQ(logged, expected);
}

// F6 and Shift+F6 take the keys from a page that takes every key (Tab too) to the controls after
// and before it, dropping what waited, and F6 from those controls takes them back into the page.
// The page never gets F6. In an alert, F6 is the alert's.
TEST(PageKeyGate, FSixLeavesAPageThatTakesEveryKeyAndComesBack) {
    struct Row {
        const char* what;
        Qt::KeyboardModifiers modifiers;
        const char* focusedAfter;
    };
    for (const Row& row : {Row{"F6", Qt::NoModifier, "after"}, Row{"Shift+F6", Qt::ShiftModifier, "before"}}) {
        SCOPED_TRACE(row.what);
        Scene scene;
        ASSERT_TRUE(scene.keysInThePage());
        EXPECT_EQ(scene.count("entered"), 1);
        scene.type(Qt::Key_Tab);
        scene.answer();
        EXPECT_EQ(scene.text("given"), QStringLiteral("<tab>"));
        EXPECT_TRUE(scene.focused("page")) << "the stand-in does not take Tab";

        scene.type("12");
        scene.type(Qt::Key_F6, row.modifiers);
        Scene::settle();
        EXPECT_TRUE(scene.focused(row.focusedAfter));
        scene.answer();
        Scene::settle();
        EXPECT_EQ(scene.text("given"), QStringLiteral("<tab>")) << "typed before the customer left, given after";

        scene.type(Qt::Key_F6, row.modifiers);
        Scene::settle();
        EXPECT_TRUE(scene.focused("page")) << "F6 did not lead back into the page";
        EXPECT_EQ(scene.count("entered"), 2);
        scene.answer();
        scene.type("3");
        scene.answer();
        EXPECT_EQ(scene.text("given"), QStringLiteral("<tab>3"));
        EXPECT_EQ(scene.text("released").count(QStringLiteral("<f6>")), 0);

        QMetaObject::invokeMethod(scene.alert, "open");
        Scene::settle();
        scene.type(Qt::Key_F6);
        Scene::settle();
        EXPECT_EQ(scene.text("alertGot"), QStringLiteral("<f6>"));
        EXPECT_FALSE(scene.focused("page"));
    }
}

// Waiting gives the page another silence before it is told again; it is told once a silence.
TEST(PageKeyGate, WaitingGivesThePageAnotherSilenceBeforeItIsToldAgain) {
    Scene scene;
    ASSERT_TRUE(scene.keysInThePage());
    scene.timeouts(0, 0);
    scene.type("1");
    ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 1; }));
    Scene::settle();
    EXPECT_EQ(scene.count("told"), 1);
    QMetaObject::invokeMethod(scene.gate, "waitForPage");
    ASSERT_TRUE(scene.waitFor([&] { return scene.count("told") == 2; }));
    scene.answer();
    EXPECT_EQ(scene.count("respondingAgain"), 1);
    EXPECT_EQ(scene.text("given"), QStringLiteral("1"));
}

}  // namespace
}  // namespace mobileSDK_UI
