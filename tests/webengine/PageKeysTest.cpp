// Keys typed into a bank's page in the real engine go only where the customer typed them: what
// was typed into a page (or a frame of it) that leaves for another document never reaches that
// document, whatever its site; a page the customer sees gets every key typed into it, however it
// is built and whatever it starts doing once shown; and a page that takes every key still lets
// the keys out by F6, as browsers do.
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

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
    for (const auto& [nextPage, how] : {std::pair{kFramedFieldPage, "its field in a frame"},
                                       std::pair{kSeeThroughPage, "its body drawn with no opacity"}}) {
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

// A next page that paints its heading and its focused field and, as soon as they are on the
// screen, runs a long script (held by the test): what the customer types into the field they see
// reaches it once the script is done, every letter, in every run. Before, the letters were taken
// for keys typed into the page before whenever the engine's answer that the page had shown came
// only after the script, and dropped: in about one run of three. (The engine puts a new document
// on the screen with the frame after the one that painted it, once that frame's turn is done: one
// whose script starts within its first frame's turn is not on the screen until the script ends,
// and keys typed meanwhile are the page before's, as LeavingPage has it.)
constexpr const char* kBusyOnceShownPage = R"html(<html><head><title>next:</title></head>
<body><h1>Enter the code</h1><input id="field" autofocus><script>
const field = document.getElementById("field");
field.oninput = () => document.title = "next:" + field.value;
new PerformanceObserver((list, observer) => {
  observer.disconnect();
  requestAnimationFrame(() => setTimeout(() => {
    const request = new XMLHttpRequest();
    request.open("GET", "/busy", false);
    try { request.send(); } catch (e) {}
  }));
}).observe({type: "paint", buffered: true});
</script></body></html>)html";

TEST(BusyOnceShownPage, EveryLetterTypedWhileItsScriptRunsReachesIt) {
    ShownFlows shown;
    ASSERT_TRUE(shown.active);
    const PagesOfTheFlow pages(challengeLeavingFor("/next"));
    pages.server().on("/next", tazu::test::ScriptedReply::html(kBusyOnceShownPage));
    for (int run = 1; run <= 4; ++run) {
        for (const auto& row : pages.rows) {
            SCOPED_TRACE(std::string(row.what) + ", run " + std::to_string(run));
            auto later = std::make_shared<tazu::test::LaterReply>();
            pages.server().on("/busy", tazu::test::ScriptedReply::waitFor(later));
            FlowOnThePage on(pages, row, shown);
            ASSERT_NE(on.page, nullptr) << "the page never showed";
            const PatientKeys patient(*on.page);
            ASSERT_TRUE(on.tabIntoTheCodeField()) << "Tab never reached the page: " << on.title().toStdString();
            on.shown.key(Qt::Key_1);
            ASSERT_TRUE(zelvo::test::waitFor([&] { return later->awaited(); })) << "the next page never painted";
            for (const Qt::Key letter : {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D}) on.shown.key(letter);
            later->give(tazu::test::ScriptedReply::html(""));
            EXPECT_TRUE(on.pageMakes(QStringLiteral("next:abcd"))) << "letters typed into the page were lost: " << on.title().toStdString();
        }
    }
}

// A bank's page whose code field is in a frame of another site, which at the first digit goes to
// a document held before its first frame until its server answers "/busy"; each tells the page
// what it met, and the page tells it in its title.
std::string pageWithAFrameFrom(const std::string& origin) {
    return std::string("<html><head><title>") + zelvo::test::kShownTitle + R"html(</title></head>
<body style="margin:0"><iframe src=")html" + origin + R"html(/frame" style="border:0;width:100%;height:120px"></iframe>
<script>addEventListener("message", event => document.title = event.data);</script></body></html>)html";
}
constexpr const char* kFrameLeaving = R"html(<html><body style="margin:0"><input id="code"><script>
const code = document.getElementById("code");
code.onfocus = () => parent.postMessage("focus:code", "*");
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
            if (!modifiers) EXPECT_TRUE(on.close->hasActiveFocus()) << "F6 did not lead to Close";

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
