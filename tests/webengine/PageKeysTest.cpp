// Keys typed into a bank's page in the real engine go only where the customer typed them: what
// was typed into a page (or a frame of it) that leaves for another document never reaches that
// document, whatever its site; a page the customer sees gets every key typed into it, however it
// is built and whatever it starts doing once shown; and a page that takes every key still lets
// the keys out by F6, as browsers do.
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif
#endif

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "Platform/qt/ItemTree.h"
#include "tests/webengine/FlowPages.h"
#include "tests/webengine/NextPages.h"
#include "tests/webengine/PageScreens.h"

namespace mobileSDK_UI::test {
namespace {

// A bank's challenge that, at the code's first digit, goes to `next`.
std::string challengeLeavingFor(const std::string& next) {
    return std::string("<html><head><title>") + zelvo::test::kShownTitle + R"html(</title></head>
<body style="margin:0"><input id="code" name="code"><script>
const code = document.getElementById("code");
code.onfocus = () => document.title = "focus:code";
code.oninput = () => { document.title = "code:" + code.value; location.href = ")html" +
           next + R"html("; };
</script></body></html>)html";
}

// The pages the challenge goes to, titled with every key they have seen, each held before its
// first frame until its server answers "/busy" (held by the test), the bank's page still on the
// screen: one busy in a script that waits for the answer as it loads, so that it answers nothing;
// one whose parser waits for a script, so that it answers with nothing of its own shown; one that
// has loaded and then waits in a script of a timer's. Each tells its keys in its title once it
// has shown itself (the engine takes no key for a document before its first frame).
constexpr const char* kBusyNextPage = R"html(<html><head><title>next:busy</title></head>
<body><input id="field" autofocus><script>
let seen = "";
addEventListener("keydown", event => { seen += event.key; document.title = "next:" + seen; }, true);
const request = new XMLHttpRequest();
request.open("GET", "/busy", false);
try { request.send(); } catch (e) {}
requestAnimationFrame(() => setTimeout(() => document.title = "next:" + seen));
</script></body></html>)html";
constexpr const char* kLoadedThenBusyNextPage = R"html(<html><head><title>next:busy</title></head>
<body><input id="field" autofocus><script>
let seen = "";
addEventListener("keydown", event => { seen += event.key; document.title = "next:" + seen; }, true);
addEventListener("load", () => setTimeout(() => {
  const request = new XMLHttpRequest();
  request.open("GET", "/busy", false);
  try { request.send(); } catch (e) {}
  requestAnimationFrame(() => setTimeout(() => document.title = "next:" + seen));
}));
</script></body></html>)html";
constexpr const char* kWaitingNextPage = R"html(<html><head><title>next:busy</title><script>
let seen = "";
addEventListener("keydown", event => { seen += event.key; document.title = "next:" + seen; }, true);
</script><script src="/busy"></script></head>
<body><input id="field" autofocus><script>
requestAnimationFrame(() => setTimeout(() => document.title = "next:" + seen));
</script></body></html>)html";

// How long a key typed into a page that has just shown waits to be seen there before another is typed.
constexpr int kRetypeMs = 300;

// The page a navigation leads to, on the challenge's own server or on another of its own.
struct NextPage {
    const char* what;
    const char* host;
    bool ownServer;
};

// The customer types the code into the bank's page, which at the first digit leaves for another
// page, held as it loads; what they type meanwhile was typed into the bank's page and never
// reaches the next one, which gets only the keys typed into it once it shows. Before, the next
// page, of another site too, got every digit typed into the bank's page.
TEST(LeavingPage, KeysTypedIntoABanksPageThatLeavesNeverReachTheNextPage) {
    const NextPage nexts[] = {
        {"another site", "pay.elsewhere.test", false},
        {"another host of the bank's site", "other.example.test", false},
        {"the bank's own origin", nullptr, true},
    };
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    const auto held = {std::pair{kBusyNextPage, "busy"}, std::pair{kWaitingNextPage, "its parser waiting"},
                       std::pair{kLoadedThenBusyNextPage, "loaded, then busy"}};
    for (const auto& [nextPage, how] : held) {
        for (const NextPage& next : nexts) {
            tazu::test::TestHttpsServer elsewhere;
            // The bank's own origin is the one its page was given with.
            const std::string address =
                next.ownServer ? std::string("/next")
                               : std::string("https://") + next.host + ":" + std::to_string(elsewhere.port()) + "/next";
            const PagesOfTheFlow pages(challengeLeavingFor(address));
            tazu::test::TestHttpsServer& server = next.ownServer ? pages.server() : elsewhere;
            for (const auto& row : pages.rows) {
                SCOPED_TRACE(std::string(row.what) + " leaving for " + next.what + ", " + how);
                auto later = std::make_shared<tazu::test::LaterReply>();
                server.on("/next", tazu::test::ScriptedReply::html(nextPage));
                server.on("/busy", tazu::test::ScriptedReply::waitFor(later));
                FlowOnThePage on(pages, row, shown);
                ASSERT_NE(on.page, nullptr) << "the page never showed";
                const PatientKeys patient(*on.page);
                ASSERT_TRUE(on.tabIntoTheCodeField()) << "Tab never reached the page: " << on.title().toStdString();
                on.shown.key(Qt::Key_1);
                ASSERT_TRUE(zelvo::test::waitFor([&] { return later->awaited(); })) << "the next page never came";

                for (const Qt::Key digit : {Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5}) on.shown.key(digit);
                later->give(tazu::test::ScriptedReply::html(""));
                ASSERT_TRUE(zelvo::test::waitFor([&] {
                    return on.title().startsWith(QLatin1String("next:")) && on.title() != QLatin1String("next:busy") &&
                           !on.page->property("loading").toBool();
                })) << on.title().toStdString();
                // Typed into the next page once it shows, again until one reaches it: the engine takes no
                // key for a document before its first frame has reached the view. Keys reach a page in
                // order, so any of the digits given to it would come before these.
                bool reached = false;
                for (int typed = 0; typed < zelvo::test::kEventBoundMs / kRetypeMs && !reached; ++typed) {
                    on.shown.key(Qt::Key_9);
                    reached = QTest::qWaitFor([&] { return on.title().endsWith(QLatin1Char('9')); }, kRetypeMs);
                }
                ASSERT_TRUE(reached) << "no key typed into the next page reached it: " << on.title().toStdString();
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^next:9+$")).match(on.title()).hasMatch())
                    << "keys typed into the bank's page reached the next one: " << on.title().toStdString();
                EXPECT_FALSE(on.alertShown()) << on.flow.viewModel().alertTitle().toStdString();
            }
        }
    }
}

// The customer types the code's first digit into the bank's page, which goes on to a page that
// paints nothing of its own; once it shows, every letter typed reaches its field. Before, each
// of them was taken for a key typed into the page before and dropped. (ThreeDSecureFlow has
// Escape there ask to close the flow.)
TEST(QuietPage, KeysTypedIntoAPageThatPaintsNothingOfItsOwnReachIt) {
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    for (const auto& [nextPage, how] : {std::pair<std::string, const char*>{kFramedFieldPage, "its field in a frame"},
                                       std::pair<std::string, const char*>{kSeeThroughPage, "its body drawn with no opacity"}}) {
        const PagesOfTheFlow pages(challengeLeavingFor("/next"));
        pages.server().on("/next", tazu::test::ScriptedReply::html(nextPage));
        pages.server().on("/framed-field", tazu::test::ScriptedReply::html(kFramedField));
        for (const auto& row : pages.rows) {
            SCOPED_TRACE(std::string(row.what) + " leaving for a page with " + how);
            FlowOnThePage on(pages, row, shown);
            ASSERT_NE(on.page, nullptr) << "the page never showed";
            const PatientKeys patient(*on.page);
            ASSERT_TRUE(on.tabIntoTheCodeField()) << "Tab never reached the page: " << on.title().toStdString();
            on.shown.key(Qt::Key_1);
            ASSERT_TRUE(on.pageMakes(QStringLiteral("next:ready"))) << on.title().toStdString();
            for (const Qt::Key letter : {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F}) on.shown.key(letter);
            EXPECT_TRUE(on.pageMakes(QStringLiteral("next:abcdef"))) << "keys typed into the page were lost: " << on.title().toStdString();
        }
    }
}

// A next page, drawn in a colour of its own, that paints its heading and its focused field and
// then runs a long script (held by the test), started in `start`.
std::string busyOncePaintedPage(const char* start) {
    return std::string(R"html(<html><head><title>next:</title></head>
<body style="margin:0;background:rgb(0,160,80)"><h1>Enter the code</h1><input id="field" autofocus><script>
const field = document.getElementById("field");
field.oninput = () => document.title = "next:" + field.value;
const busy = () => {
  const request = new XMLHttpRequest();
  request.open("GET", "/busy", false);
  try { request.send(); } catch (e) {}
};
)html") + start + "\n</script></body></html>";
}

// Whether the window shows a page drawn in the colour of these tests' pages: that colour at the
// foot of the page's area.
bool showsThePagesColour(QQuickWindow& window, QQuickItem& page) {
    const QPointF foot = page.mapToScene(QPointF(page.width() / 2, page.height() - 8));
    const QColor seen = window.grabWindow().pixelColor(foot.toPoint());
    return qAbs(seen.red() - 0) < 24 && qAbs(seen.green() - 160) < 24 && qAbs(seen.blue() - 80) < 24;
}

// The customer types the code's first digit into the bank's page, which goes on to a page that
// paints and then at once runs a long script; they go on typing letters, each judged by the
// window's pixels just before and just after it was typed. Every letter typed while the window
// showed the next page reaches it, in order, once its script is done; none typed while the window
// still showed the bank's page does. Whether the engine puts the next page on the screen before
// the script depends on where the script starts: in the first frame that begins once the page's
// first content has been presented, the bank's page stays there until the script ends. Before,
// the letters typed into the next page on the screen were lost whenever the script started before
// the page's own thread had marked it shown, in most runs on a busy machine.
TEST(BusyOncePaintedPage, EveryLetterTypedWhileTheWindowShowsItReachesIt) {
    const std::pair<const char*, const char*> starts[] = {
        {"a timer set once it painted",
         "new PerformanceObserver((list, observer) => { observer.disconnect(); setTimeout(busy); })"
         ".observe({type: 'paint', buffered: true});"},
        {"a timer set in its first frame", "requestAnimationFrame(() => setTimeout(busy));"},
        {"a timer set in the frame after it painted",
         "new PerformanceObserver((list, observer) => { observer.disconnect(); requestAnimationFrame(() => setTimeout(busy)); })"
         ".observe({type: 'paint', buffered: true});"},
        {"the frame after it painted",
         "new PerformanceObserver((list, observer) => { observer.disconnect(); requestAnimationFrame(busy); })"
         ".observe({type: 'paint', buffered: true});"},
        {"the moment its first content was presented",
         "new PerformanceObserver((list, observer) => {"
         " if (list.getEntriesByName('first-contentful-paint').length) { observer.disconnect(); busy(); } })"
         ".observe({type: 'paint', buffered: true});"},
    };
    // A race that lost in one run of three on a busy machine shows in one of these runs.
    constexpr int kRuns = 3;
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    int typedIntoIt = 0;
    for (const auto& [how, start] : starts) {
        const PagesOfTheFlow pages(challengeLeavingFor("/next"));
        pages.server().on("/next", tazu::test::ScriptedReply::html(busyOncePaintedPage(start)));
        const auto& row = pages.rows.front();
        for (int run = 1; run <= kRuns; ++run) {
            SCOPED_TRACE(std::string("its script started by ") + how + ", run " + std::to_string(run));
            auto later = std::make_shared<tazu::test::LaterReply>();
            pages.server().on("/busy", tazu::test::ScriptedReply::waitFor(later));
            FlowOnThePage on(pages, row, shown);
            ASSERT_NE(on.page, nullptr) << "the page never showed";
            const PatientKeys patient(*on.page);
            ASSERT_TRUE(on.tabIntoTheCodeField()) << "Tab never reached the page: " << on.title().toStdString();
            on.shown.key(Qt::Key_1);
            ASSERT_TRUE(zelvo::test::waitFor([&] { return later->awaited(); })) << "the next page never painted";

            QString onTheScreen;
            QString elsewhere;
            for (int letter = 0; letter < 12; ++letter) {
                const bool before = showsThePagesColour(shown.window, *on.page);
                on.shown.key(Qt::Key(Qt::Key_A + letter));
                QTest::qWait(20);
                const bool after = showsThePagesColour(shown.window, *on.page);
                const QChar typed(u'a' + letter);
                if (before && after) onTheScreen += typed;
                if (!before && !after) elsewhere += typed;
            }
            later->give(tazu::test::ScriptedReply::html(""));
            ASSERT_TRUE(zelvo::test::waitFor([&] { return showsThePagesColour(shown.window, *on.page); }))
                << "the next page never showed";
            // Typed once the page is on the screen and its script done: it comes after every letter
            // the page gets.
            on.shown.key(Qt::Key_Z);
            ASSERT_TRUE(zelvo::test::waitFor([&] { return on.title().endsWith(QLatin1Char('z')); }))
                << "a letter typed into the page on the screen, its script let go, never reached it: " << on.title().toStdString();
            const QString reached = on.title().mid(5).chopped(1);
            typedIntoIt += int(onTheScreen.size());
            for (const QChar letter : onTheScreen) {
                EXPECT_TRUE(reached.contains(letter)) << "'" << QString(letter).toStdString()
                                                      << "', typed while the window showed the page, was lost; it got \""
                                                      << reached.toStdString() << "\"";
            }
            for (const QChar letter : elsewhere) {
                EXPECT_FALSE(reached.contains(letter)) << "'" << QString(letter).toStdString()
                                                       << "', typed while the window showed the bank's page, reached the next one";
            }
            EXPECT_TRUE(std::is_sorted(reached.begin(), reached.end())) << "out of order: " << reached.toStdString();
        }
    }
    // Some letters were typed while the next page showed, or the test saw nothing of the race.
    EXPECT_GT(typedIntoIt, 0);
}

// A bank's page whose code field is in a frame of another site, which at the first digit goes to
// a document held before its first frame until its server answers "/busy"; each tells the page
// what it met, and the page tells it in its title. The frame tells of its field's focus only once
// its document is surely on the screen (half a second of frames past its first): a digit typed
// before is dropped as typed into what was there.
std::string pageWithAFrameFrom(const std::string& origin) {
    return std::string("<html><head><title>") + zelvo::test::kShownTitle + R"html(</title></head>
<body style="margin:0"><iframe src=")html" + origin + R"html(/frame" style="border:0;width:100%;height:120px"></iframe>
<script>addEventListener("message", event => document.title = event.data);</script></body></html>)html";
}
const std::string kFrameLeaving = std::string(R"html(<html><body style="margin:0"><input id="code"><script>
)html") + kOnScreen + R"html(const code = document.getElementById("code");
code.onfocus = () => onScreen.then(() => parent.postMessage("focus:code", "*"));
code.oninput = () => { parent.postMessage("code:" + code.value, "*"); location.href = "/next-frame"; };
</script></body></html>)html";
constexpr const char* kBusyNextFrame = R"html(<html><head><script>
let seen = "";
addEventListener("keydown", event => { seen += event.key; parent.postMessage("next:" + seen, "*"); }, true);
const request = new XMLHttpRequest();
request.open("GET", "/busy", false);
try { request.send(); } catch (e) {}
</script></head><body><input id="field"><script>
document.getElementById("field").focus();
requestAnimationFrame(() => setTimeout(() => parent.postMessage("next:" + seen, "*")));
</script></body></html>)html";

// The customer types the code into a frame of the bank's page, which at the first digit goes to
// another document, held before its first frame: what they type meanwhile was typed into the
// frame's first document and never reaches the next one, which gets only the keys typed into it
// once it shows. Before, the frame's next document got every letter typed into the one before.
TEST(FramePage, KeysTypedIntoAFrameThatLeavesNeverReachItsNextDocument) {
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    tazu::test::TestHttpsServer elsewhere;
    const PagesOfTheFlow pages(pageWithAFrameFrom("https://pay.elsewhere.test:" + std::to_string(elsewhere.port())));
    elsewhere.on("/frame", tazu::test::ScriptedReply::html(kFrameLeaving));
    elsewhere.on("/next-frame", tazu::test::ScriptedReply::html(kBusyNextFrame));
    for (const auto& row : pages.rows) {
        SCOPED_TRACE(row.what);
        auto later = std::make_shared<tazu::test::LaterReply>();
        elsewhere.on("/busy", tazu::test::ScriptedReply::waitFor(later));
        FlowOnThePage on(pages, row, shown);
        ASSERT_NE(on.page, nullptr) << "the page never showed";
        const PatientKeys patient(*on.page);
        ASSERT_TRUE(on.tabIntoTheCodeField()) << "Tab never reached the frame: " << on.title().toStdString();
        on.shown.key(Qt::Key_1);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return later->awaited(); })) << "the frame's next document never came";

        for (const Qt::Key letter : {Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_E}) on.shown.key(letter);
        later->give(tazu::test::ScriptedReply::html(""));
        ASSERT_TRUE(zelvo::test::waitFor([&] { return on.title().startsWith(QLatin1String("next:")); })) << on.title().toStdString();
        // Typed into the next document once it shows, again until one reaches it.
        bool reached = false;
        for (int typed = 0; typed < zelvo::test::kEventBoundMs / kRetypeMs && !reached; ++typed) {
            on.shown.key(Qt::Key_Z);
            reached = QTest::qWaitFor([&] { return on.title().endsWith(QLatin1Char('z')); }, kRetypeMs);
        }
        ASSERT_TRUE(reached) << "no key typed into the frame's next document reached it: " << on.title().toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^next:z+$")).match(on.title()).hasMatch())
            << "keys typed into the frame's document reached its next one: " << on.title().toStdString();
    }
}

// A bank's page, drawn in the tests' colour, whose code field is in a frame of its own site
// ("/code-frame"), beside frames of another site at `other`: one of a pixel, one hidden, which set
// to work once the code field has the keys. It tells in its title what the code field met, and
// keeps count of the lines its other frames tell it they wrote; `goOn()` asks them for more.
std::string pageWithItsCodeInAFrameBeside(const std::string& other) {
    return std::string("<html><head><title>") + zelvo::test::kShownTitle + R"html(</title></head>
<body style="margin:0;background:rgb(0,160,80)"><h1>Enter the code</h1>
<iframe src="/code-frame" style="border:0;width:100%;height:120px"></iframe>
<iframe src=")html" + other + R"html(" style="border:0;width:1px;height:1px"></iframe>
<iframe src=")html" + other + R"html(" style="display:none"></iframe>
<script>
const others = () => Array.from(frames).slice(1);
const written = new Map();
function goOn() {
  for (const frame of others()) frame.postMessage("go", "*");
  return Array.from(written.values()).reduce((all, lines) => all + lines, 0);
}
addEventListener("message", event => {
  if (typeof event.data === "object") {
    written.set(event.source, event.data.written);
    return;
  }
  document.title = event.data;
  if (event.data === "focus:code") for (const frame of others()) frame.postMessage("go", "*");
});</script></body></html>)html";
}
const std::string kCodeFrame = std::string(R"html(<html><body style="margin:0"><input id="code"><script>
)html") + kOnScreen + R"html(const code = document.getElementById("code");
code.onfocus = () => onScreen.then(() => parent.postMessage("focus:code", "*"));
code.oninput = () => parent.postMessage("code:" + code.value, "*");
</script></body></html>)html";
// A frame that writes lines as the SDK's own script does, of documents made up anew: 100 at each
// word from its page, and tells its page how many it has written.
constexpr const char* kWritingFrame = R"html(<html><body><script>
let made = 0;
addEventListener("message", () => {
  const at = Date.now();
  for (let line = 0; line < 50; ++line, ++made) {
    console.debug(`keyGuard frame f${made} created ${at}`);
    console.debug(`keyGuard page p${made} shown ${at + 60000}`);
  }
  parent.postMessage({ written: 2 * made }, "*");
});
</script></body></html>)html";
// A frame that loads itself again every 300 ms.
constexpr const char* kReloadingFrame = R"html(<html><body><script>
const again = () => { sessionStorage.setItem("again", "1"); setTimeout(() => location.reload(), 300); };
if (sessionStorage.getItem("again")) again(); else addEventListener("message", again, { once: true });
</script></body></html>)html";

// Waits until `done`, running the event loop meanwhile as the application does, so that every
// message of the page's engine is handled as it comes, thousands a second too.
bool waitInTheLoop(const std::function<bool()>& done) {
    QDeadlineTimer deadline(zelvo::test::kEventBoundMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QEventLoop moment;
        QTimer::singleShot(10, &moment, &QEventLoop::quit);
        moment.exec();
    }
    return true;
}

// What this process holds, in megabytes: its resident memory; under AddressSanitizer, which keeps
// freed memory aside for a while (up to 256 MB), the memory it has allocated and not freed.
double heldMegabytes() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1e6;
#endif
#endif
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1e6 : 0;
}

// While it lives, the writing frames beside the bank's page write their lines as fast as the
// engine hands them on to the application, and at most 10,000 a second each: every 10 ms the page
// asks them for 100 more each, once the engine has handed on its answer to the last ask. The
// engine hands a page's messages on in order, so that answer comes after every line written
// before that ask. The engine's own work on each line (about half a core at 10,000 a second in all)
// then never piles up on cores that other work keeps busy, where unpaced lines left the page's
// answers queued behind minutes of them; what is left to see is what the SDK does with them.
class PacedLines {
public:
    explicit PacedLines(QQuickItem& page) {
        QQmlComponent component(qmlEngine(&page));
        component.setData("import QtQml\n"
                          "import QtWebEngine\n"
                          "QtObject {\n"
                          "    property var page\n"
                          "    property real written: 0\n"
                          "    property bool asking: false\n"
                          "    property Timer pace: Timer {\n"
                          "        interval: 10; repeat: true; running: true\n"
                          "        onTriggered: {\n"
                          "            if (asking) return;\n"
                          "            asking = true;\n"
                          "            page.runJavaScript('goOn()', WebEngineScript.MainWorld, answer => { written = answer; asking = false; });\n"
                          "        }\n"
                          "    }\n"
                          "}\n",
                          QUrl());
        pacer_.reset(component.createWithInitialProperties({{QStringLiteral("page"), QVariant::fromValue<QObject*>(&page)}}));
        EXPECT_NE(pacer_, nullptr) << component.errorString().toStdString();
    }
    // The lines the frames have told their page they wrote.
    double written() const { return pacer_ ? pacer_->property("written").toDouble() : 0; }

private:
    std::unique_ptr<QObject> pacer_;
};

// The customer types the code into the bank's code frame, a letter a second, while frames of
// another site beside it (a pixel's frame and a hidden one) write lines on the console as the
// SDK's own script does, as fast as the engine hands them on (at most 10,000 a second each), or
// load themselves again every 300 ms. What the SDK answers for: every letter reaches the code
// frame once the page answers for it, no line asks the page anything (the key gate's questions
// are counted: a few a letter, against 100,000 lines and more), and the application's memory
// stays where it was. How fast the engine itself hands the lines on is the machine's: the lines
// are paced by it, and the test goes on until the frames have written 100,000. Before, the writing
// frame held every key (0 of 21 letters reached the page, which was twice told as not responding,
// and the application grew by hundreds of megabytes), and the reloading frames cost a letter in
// three; unpaced, on two cores each shared with a busy loop, the engine's backlog of lines held
// the fifth letter's answer past the test's bound.
TEST(FramesBeside, NothingAFrameOfAnotherSiteWritesOrLoadsCostsAKeyTypedIntoTheBanksFrame) {
    struct Other {
        const char* how;
        const char* frame;
        double lines;
    };
    const Other others[] = {
        {"writing lines like the SDK's as fast as the engine hands them on", kWritingFrame, 100'000},
        {"loading itself again every 300 ms", kReloadingFrame, 0},
    };
    constexpr int kLetters = 30;
    // Each letter's press and release ask the page once or twice; the rest are the page's and its
    // frames' new documents.
    constexpr qsizetype kQuestions = 2 * 2 * kLetters + 10;
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    for (const Other& other : others) {
        SCOPED_TRACE(std::string("beside frames of another site ") + other.how);
        tazu::test::TestHttpsServer elsewhere;
        elsewhere.on("/other", tazu::test::ScriptedReply::html(other.frame));
        const PagesOfTheFlow pages(
            pageWithItsCodeInAFrameBeside("https://pay.elsewhere.test:" + std::to_string(elsewhere.port()) + "/other"));
        pages.server().on("/code-frame", tazu::test::ScriptedReply::html(kCodeFrame));
        FlowOnThePage on(pages, pages.rows.front(), shown);
        ASSERT_NE(on.page, nullptr) << "the page never showed";
        ASSERT_TRUE(on.tabIntoTheCodeField()) << "Tab never reached the code frame: " << on.title().toStdString();
        // The customer types into the page once it is on the screen.
        ASSERT_TRUE(waitInTheLoop([&] { return showsThePagesColour(shown.window, *on.page); })) << "the page never showed";
        const double before = heldMegabytes();
        // The keys wait for the page's answers as long as the test does: a line that asked the
        // page anew would hold them past that, where a machine busy with other work only slows
        // the answers.
        const PatientKeys patient(*on.page);
        QSignalSpy questions(keyGateOf(*on.page), SIGNAL(askPage(int)));
        const PacedLines paced(*on.page);
        QElapsedTimer writing;
        writing.start();
        // A letter a second, and on until the frames have written their lines.
        QString code;
        for (int letter = 0; letter < kLetters; ++letter) {
            const QChar typed(u'a' + letter % 26);
            code += typed;
            on.shown.key(Qt::Key(Qt::Key_A + letter % 26));
            ASSERT_TRUE(waitInTheLoop([&] {
                return on.title() == QLatin1String("code:") + code || on.alertShown() || questions.size() > kQuestions;
            })) << on.title().toStdString() << " after " << paced.written() << " lines";
            ASSERT_LE(questions.size(), kQuestions)
                << "the page was asked anew for the lines it wrote (" << paced.written() << "): " << on.title().toStdString();
            ASSERT_FALSE(on.alertShown()) << "told \"" << on.flow.viewModel().alertTitle().toStdString()
                                          << "\" after " << letter << " letters that all reached the page";
            const QDeadlineTimer second(1000);
            waitInTheLoop([&] { return second.hasExpired(); });
        }
        ASSERT_TRUE(waitInTheLoop([&] { return paced.written() >= other.lines; }))
            << "the frames wrote " << paced.written() << " lines";
        const double grown = heldMegabytes() - before;
        // What the machine gave, for the reader of the log.
        std::cout << "[          ] " << paced.written() << " lines in " << writing.elapsed() / 1000.0 << " s, "
                  << questions.size() << " questions to the page, " << grown << " MB more held" << std::endl;
        EXPECT_LE(questions.size(), kQuestions) << "the page was asked anew for the lines it wrote";
        EXPECT_LT(grown, 20) << "the application grew from " << before << " MB";
    }
}

// The bank's page goes on to a next page whose stylesheet never comes, so that it never shows:
// the bank's page stays on the screen, and what the customer types goes nowhere. They are told,
// as for a page that does not respond, that what they typed did not reach it. Before, every key
// went nowhere and nothing was told.
TEST(NeverShownPage, KeysTypedWhileTheNextPageNeverShowsAreToldAsNotReachingIt) {
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    const PagesOfTheFlow pages(challengeLeavingFor("/next"));
    pages.server().on("/next", tazu::test::ScriptedReply::html(R"html(<html><head><title>next:</title>
<link rel="stylesheet" href="/style"></head><body><input id="field" autofocus></body></html>)html"));
    pages.server().on("/style", tazu::test::ScriptedReply::hold());
    const auto& row = pages.rows.front();
    FlowOnThePage on(pages, row, shown);
    ASSERT_NE(on.page, nullptr) << "the page never showed";
    ASSERT_TRUE(on.tabIntoTheCodeField()) << "Tab never reached the page: " << on.title().toStdString();
    on.shown.key(Qt::Key_1);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return on.title() == QLatin1String("next:"); })) << on.title().toStdString();
    for (const Qt::Key letter : {Qt::Key_A, Qt::Key_B, Qt::Key_C}) on.shown.key(letter);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return on.noticeShown(); })) << "keys that went nowhere were never told";
    EXPECT_EQ(on.flow.viewModel().alertMessage().toString(),
              QStringLiteral("The bank's page is not responding. What you typed did not reach it. You can wait for it or cancel the payment."));
}

// The bank's page goes busy at the code's first digit, is told as not responding, and the customer
// types on under the notice; as it answers, it goes on to another page. The notice says that what
// was typed did not reach it, and the next page gets none of it. Before, the notice said it was
// kept for the page.
TEST(BusyThenGonePage, TheNoticeSaysThatWhatWasTypedUnderItDidNotReachTheNextPage) {
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    const PagesOfTheFlow pages(std::string("<html><head><title>") + zelvo::test::kShownTitle + R"html(</title></head>
<body style="margin:0"><input id="code"><script>
const code = document.getElementById("code");
code.onfocus = () => document.title = "focus:code";
code.oninput = () => {
  const request = new XMLHttpRequest();
  request.open("GET", "/busy", false);
  try { request.send(); } catch (e) {}
  location.href = "/next";
};
</script></body></html>)html");
    auto later = std::make_shared<tazu::test::LaterReply>();
    pages.server().on("/busy", tazu::test::ScriptedReply::waitFor(later));
    pages.server().on("/next", tazu::test::ScriptedReply::html(R"html(<html><head><title>next:</title></head>
<body><h1>Next</h1><input id="field"><script>
const field = document.getElementById("field");
field.onfocus = () => document.title = "next:focus";
field.oninput = () => document.title = "next:" + field.value;
</script></body></html>)html"));
    FlowOnThePage on(pages, pages.rows.front(), shown);
    ASSERT_NE(on.page, nullptr) << "the page never showed";
    ASSERT_TRUE(on.tabIntoTheCodeField()) << "Tab never reached the page: " << on.title().toStdString();
    on.shown.key(Qt::Key_1);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return later->awaited(); }));
    on.gateTimes(0, 0);
    on.shown.key(Qt::Key_2);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return on.noticeShown() && on.alertTakesPresses(); })) << "the busy page was never told";
    for (const Qt::Key digit : {Qt::Key_4, Qt::Key_5}) on.shown.key(digit);
    later->give(tazu::test::ScriptedReply::html(""));
    const QString lost = QStringLiteral("The bank's page is responding again. What you typed did not reach it: type it again there.");
    // Once the next page is there: the page answers first from the document that was busy.
    ASSERT_TRUE(zelvo::test::waitFor([&] { return on.title() == QLatin1String("next:") && !on.page->property("loading").toBool(); }))
        << on.title().toStdString();
    EXPECT_TRUE(zelvo::test::waitFor([&] {
        return on.alertShown() && on.flow.viewModel().alertTitle() == QLatin1String("Page responding again") &&
               on.flow.viewModel().alertMessage().toString() == lost;
    })) << on.flow.viewModel().alertTitle().toStdString() << ": " << on.flow.viewModel().alertMessage().toString().toStdString();
    on.gateTimes(zelvo::test::kEventBoundMs, 3000);
    ASSERT_TRUE(on.backToThePage());
    on.shown.key(Qt::Key_Tab);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return on.title() == QLatin1String("next:focus"); })) << on.title().toStdString();
    on.shown.key(Qt::Key_7);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return on.title().startsWith(QLatin1String("next:7")); })) << on.title().toStdString();
    EXPECT_EQ(on.title(), QStringLiteral("next:7")) << "what was typed under the notice reached the next page";
}

// A next page, drawn in the tests' colour, whose stylesheet comes only when the test gives it,
// and whose script, started from a 0 ms timer set in the animation frame that first finds its
// first contentful paint, waits for its server's answer to "/busy" (held by the test): the bank's
// page stays on the screen until the stylesheet comes, then this one shows, busy. Its title is
// "busy" once the script has started, then what its autofocused field holds ("next:<value>").
constexpr const char* kLateStyledBusyPage = R"html(<html><head><title>next:</title><link rel="stylesheet" href="/style"></head>
<body style="margin:0;background:rgb(0,160,80)"><h1>Enter the code</h1><input id="field" autofocus><script>
const field = document.getElementById("field");
field.oninput = () => document.title = "next:" + field.value;
const frame = () => {
  if (performance.getEntriesByName("first-contentful-paint").length === 0) {
    requestAnimationFrame(frame);
    return;
  }
  setTimeout(() => {
    document.title = "busy";
    const request = new XMLHttpRequest();
    request.open("GET", "/busy", false);
    try { request.send(); } catch (e) {}
  });
};
requestAnimationFrame(frame);
</script></body></html>)html";

// The customer types the code's first digit into the bank's page, which goes on to a next page
// whose stylesheet comes late; they type letters while the bank's page still shows, and letters
// once the next page shows, busy in its script past the moment it is told as not responding. What
// the notice says, and then once the page answers, is what reaches the page after Back to the
// page: all of it, none of it, or only what was typed once the next page showed, never asking to
// type again what is on its way; and the keys are in the page's autofocused field after it.
// Before, letters of both kinds made the notice say that what was typed did not reach the page,
// and then to type it again there, while the letters typed into the next page reached it.
TEST(BusyNextPage, TheNoticeSaysWhatReachesThePageAndTheKeysGoBackToItsField) {
    struct Row {
        const char* what;
        const char* typedWhileTheBanksPageShows;
        const char* typedWhileTheNextPageShows;
        QString notResponding;
        QString respondingAgain;
    };
    const Row rows[] = {
        {"all of it", "", "xyz",
         QStringLiteral("The bank's page is not responding. What you type is kept for it. You can wait for it or cancel the payment."),
         QStringLiteral("The bank's page is responding again. What you typed reaches it when you go back to it.")},
        {"none of it", "abc", "",
         QStringLiteral("The bank's page is not responding. What you typed did not reach it. You can wait for it or cancel the payment."),
         QStringLiteral("The bank's page is responding again. What you typed did not reach it: type it again there.")},
        {"part of it", "abc", "xyz",
         QStringLiteral("The bank's page is not responding. The first part of what you typed did not reach it; the rest is "
                        "kept for it. You can wait for it or cancel the payment."),
         QStringLiteral("The bank's page is responding again. The first part of what you typed did not reach it: when you go "
                        "back to it, you will find only the rest there.")},
    };
    const auto type = [](FlowOnThePage& on, const char* letters) {
        for (const char* letter = letters; *letter; ++letter) on.shown.key(Qt::Key(Qt::Key_A + (*letter - 'a')));
    };
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const PagesOfTheFlow pages(challengeLeavingFor("/next"));
        auto style = std::make_shared<tazu::test::LaterReply>();
        auto busy = std::make_shared<tazu::test::LaterReply>();
        pages.server().on("/next", tazu::test::ScriptedReply::html(kLateStyledBusyPage));
        pages.server().on("/style", tazu::test::ScriptedReply::waitFor(style));
        pages.server().on("/busy", tazu::test::ScriptedReply::waitFor(busy));
        FlowOnThePage on(pages, pages.rows.front(), shown);
        ASSERT_NE(on.page, nullptr) << "the page never showed";
        // Told as not responding only once the test has typed all it types.
        on.gateTimes(zelvo::test::kEventBoundMs, zelvo::test::kEventBoundMs);
        ASSERT_TRUE(on.tabIntoTheCodeField()) << "Tab never reached the page: " << on.title().toStdString();
        on.shown.key(Qt::Key_1);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return on.title() == QLatin1String("next:") && style->awaited(); }))
            << on.title().toStdString();
        type(on, row.typedWhileTheBanksPageShows);
        ASSERT_FALSE(showsThePagesColour(shown.window, *on.page)) << "the next page showed without its stylesheet";
        style->give(tazu::test::ScriptedReply::html(""));
        ASSERT_TRUE(zelvo::test::waitFor([&] { return on.title() == QLatin1String("busy") && showsThePagesColour(shown.window, *on.page); }))
            << "the next page never showed busy: " << on.title().toStdString();
        if (*row.typedWhileTheNextPageShows == '\0') {
            // With nothing typed into it, the busy page is found out as the keys come back into it:
            // it may have answered once in the moment between its showing and its going busy.
            on.shown.key(Qt::Key_F6);
            ASSERT_TRUE(zelvo::test::waitFor([&] { return !on.keysInThePage(); })) << "F6 did not leave the page";
            on.shown.key(Qt::Key_F6);
            ASSERT_TRUE(zelvo::test::waitFor([&] { return on.keysInThePage(); })) << "F6 did not lead back into the page";
        }
        type(on, row.typedWhileTheNextPageShows);
        on.gateTimes(0, 0);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return on.noticeShown() && on.alertTakesPresses(); })) << "the busy page was never told";
        EXPECT_EQ(on.flow.viewModel().alertMessage().toString().toStdString(), row.notResponding.toStdString());
        busy->give(tazu::test::ScriptedReply::html(""));
        ASSERT_TRUE(zelvo::test::waitFor([&] { return on.flow.viewModel().alertTitle() == QLatin1String("Page responding again"); }))
            << on.flow.viewModel().alertTitle().toStdString();
        EXPECT_EQ(on.flow.viewModel().alertMessage().toString().toStdString(), row.respondingAgain.toStdString());
        on.gateTimes(zelvo::test::kEventBoundMs, zelvo::test::kEventBoundMs);
        ASSERT_TRUE(on.backToThePage());
        // Typed once back: it follows what reached the field, which has the keys.
        on.shown.key(Qt::Key_9);
        const QString reached = QStringLiteral("next:") + QLatin1String(row.typedWhileTheNextPageShows) + QLatin1Char('9');
        EXPECT_TRUE(zelvo::test::waitFor([&] { return on.title() == reached; }))
            << "the page got \"" << on.title().toStdString() << "\", not \"" << reached.toStdString() << "\"";
    }
}

// A live bank's page that takes every key, Tab and Escape too.
const std::string kGreedyPage = std::string("<html><head><title>") + zelvo::test::kShownTitle + R"html(</title></head>
<body style="margin:0"><input id="code" name="code"> <button>Submit</button><script>
document.getElementById("code").onfocus = () => document.title = "focus:code";
addEventListener("keydown", event => { event.preventDefault(); event.stopPropagation(); document.title = "key:" + event.key; }, true);
</script></body></html>)html";

// Neither Tab nor Escape leaves a page that takes every key; F6 (and Shift+F6) does, to the
// sheet's controls, and F6 from there leads back into the page, which never sees F6. The first
// time the keys come in, a screen reader is told the way. Before, F6 was the page's too, and only
// a pointer could leave.
TEST(GreedyPage, FSixLeavesABanksPageThatTakesEveryKeyAndLeadsBackIntoIt) {
    const PagesOfTheFlow pages(kGreedyPage);
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        for (const auto& row : pages.rows) {
            SCOPED_TRACE(std::string(row.what) + (modifiers ? " by Shift+F6" : " by F6"));
            FlowOnThePage on(pages, row, shown);
            ASSERT_NE(on.page, nullptr) << "the page never showed";
            ASSERT_NE(on.close, nullptr);
            const PatientKeys patient(*on.page);
            ASSERT_TRUE(on.tabIntoTheCodeField()) << "Tab never reached the page: " << on.title().toStdString();

            for (const auto& [key, seen] : {std::pair{Qt::Key_Tab, "key:Tab"}, std::pair{Qt::Key_Escape, "key:Escape"},
                                            std::pair{Qt::Key_2, "key:2"}}) {
                on.shown.key(key);
                ASSERT_TRUE(on.pageMakes(QLatin1String(seen))) << on.title().toStdString();
                EXPECT_TRUE(on.keysInThePage());
            }
            EXPECT_FALSE(on.alertShown()) << "Escape reached the sheet";

            on.shown.key(Qt::Key_F6, modifiers);
            ASSERT_TRUE(zelvo::test::waitFor([&] { return !on.keysInThePage() || on.title() == QLatin1String("key:F6"); }));
            ASSERT_FALSE(on.keysInThePage()) << "F6 did not leave the page";
            QQuickItem* focused = on.shown.window.activeFocusItem();
            EXPECT_TRUE(platform::isWithin(focused, on.view.get()) && !platform::popupOf(focused))
                << "F6 led out of the sheet";
            if (!modifiers) {
                EXPECT_TRUE(on.close->hasActiveFocus()) << "F6 did not lead to Close";
            }

            on.shown.key(Qt::Key_F6, modifiers);
            ASSERT_TRUE(zelvo::test::waitFor([&] { return on.keysInThePage(); })) << "F6 did not lead back into the page";
            on.shown.key(Qt::Key_3);
            ASSERT_TRUE(on.pageMakes(QStringLiteral("key:3"))) << on.title().toStdString();
            EXPECT_TRUE(on.flow.finishes.empty());
            const QObject* wayOut = on.view->findChild<QObject*>(QStringLiteral("pageWayOut"));
            ASSERT_NE(wayOut, nullptr) << "no way out told";
            EXPECT_EQ(wayOut->property("message").toString(), QStringLiteral("Press F6 to leave the page."));
        }
    }
}

}  // namespace
}  // namespace mobileSDK_UI::test
