// A card sale through the entry class against the local provider, whose 3-D Secure step shows
// the issuer's page in the real web engine: the page posts to the return address, the flow
// catches it there and goes on to its end.
#include <memory>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "Platform/qt/ItemTree.h"
#include "mobileSDK_UI/root/RootIntent.h"
#include "tests/support/ScriptedProvider.h"
#include "tests/support/qt/FlowDriver.h"
#include "tests/support/qt/PatientFlow.h"
#include "tests/webengine/FlowPages.h"
#include "tests/webengine/NextPages.h"
#include "tests/webengine/PageScreens.h"
#include "zelvoSDK/ZelvoSDK.h"

namespace zelvoSDK::test {
namespace {

using mobileSDK_UI::SDKScreen;
using namespace tazu::test::scripted;
using tazu::test::LaterReply;
using tazu::test::ScriptedReply;

// The issuer's page as a browser gets it: it submits its form as soon as it has loaded.
const std::string kSubmittingAcsPage = R"html(<!DOCTYPE html>
<html><body onload="document.forms[0].submit()">
<form method="post" action="https://api.example.test/3ds/return?payment=test_payment">
<input type="hidden" name="PaRes" value="bW9jay1wYXJlcw=="></form>
</body></html>
)html";

// A window the size of a phone's screen, shown.
bool shownAsAPhone(QQuickWindow& window) {
    window.resize(390, 844);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// The same, with the keyboard: what is typed goes to it.
bool shownForTheKeys(QQuickWindow& window) {
    if (!shownAsAPhone(window)) return false;
    window.requestActivate();
    return QTest::qWaitForWindowActive(&window);
}

TEST(ThreeDSecureFlow, TheIssuersPageRunsInTheWebEngineAndTheSaleEndsInSuccess) {
    tazu::test::ScriptedProvider provider(kSubmittingAcsPage);
    // Held by the completion too: a flow still shown when the test stops early ends later.
    auto results = std::make_shared<std::vector<PaymentResult>>();
    ZelvoSDK sdk(zelvo::test::patientProviderInteractor(provider.server.transportOptions()));
    QQuickWindow window;
    ASSERT_TRUE(shownAsAPhone(window));

    auto options = zelvo::test::providerOptions();
    sdk.presentPayment(&window, options, [results](const PaymentResult& result) { results->push_back(result); });

    // The engine's first page starts its renderer, which takes a while under the sanitizers.
    ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));
    ASSERT_EQ(zelvo::test::flowScreen(window), SDKScreen::ThreeDSecurePage);
    ASSERT_TRUE(zelvo::test::waitFor(
        [&] { return zelvo::test::flowScreen(window) != SDKScreen::ThreeDSecurePage; }))
        << "the issuer's page never reached the return address";
    ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::SuccessResult))
        << mobileSDK_UI::name(zelvo::test::flowScreen(window)) << " after " << ::testing::PrintToString(provider.route());
    ASSERT_EQ(zelvo::test::flowScreen(window), SDKScreen::SuccessResult);
    EXPECT_EQ(provider.server.requestCount(kAcsPath), 1U);
    EXPECT_EQ(provider.server.requestCount(kClarification), 1U);

    zelvo::test::flowRootViewModel(window)->dispatch(mobileSDK_UI::RootIntent{
        mobileSDK_UI::RootIntent::SuccessScreenIntent{mobileSDK_UI::ResultSuccessScreenIntent::Close}});
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !results->empty() && !zelvo::test::flowContainer(window); }));
    EXPECT_EQ((*results)[0].status(), PaymentStatus::Success);
    ASSERT_TRUE((*results)[0].payment());
    EXPECT_EQ((*results)[0].payment()->id, "test_payment");
}

// The issuer's page says the code was wrong: the flow's own alert shows it, naming the page's
// host; the page waits until the customer answers, then goes on to the return address.
TEST(ThreeDSecureFlow, TheIssuersAlertShowsAsTheFlowsAlertAndThePageWaitsForTheAnswer) {
    const std::string alertingPage = R"html(<!DOCTYPE html>
<html><body>
<form method="post" action="https://api.example.test/3ds/return?payment=test_payment">
<input type="hidden" name="PaRes" value="bW9jay1wYXJlcw=="></form>
<script>alert("The code you entered is wrong"); document.forms[0].submit();</script>
</body></html>
)html";
    tazu::test::ScriptedProvider provider(alertingPage);
    // Held by the completion too: a flow still shown when the test stops early ends later.
    auto results = std::make_shared<std::vector<PaymentResult>>();
    ZelvoSDK sdk(zelvo::test::patientProviderInteractor(provider.server.transportOptions()));
    QQuickWindow window;
    ASSERT_TRUE(shownAsAPhone(window));
    sdk.presentPayment(&window, zelvo::test::providerOptions(), [results](const PaymentResult& result) { results->push_back(result); });
    ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));
    ASSERT_TRUE(zelvo::test::waitFor(
        [&] {
            auto* root = zelvo::test::flowRootViewModel(window);
            return root && root->alertShown();
        }))
        << "the page's alert never showed";
    auto* root = zelvo::test::flowRootViewModel(window);
    EXPECT_EQ(root->alertTitle(), QStringLiteral("Message from acs.example.test"));
    EXPECT_EQ(root->alertMessage().toString(), QStringLiteral("The code you entered is wrong"));
    QTest::qWait(300);
    EXPECT_EQ(zelvo::test::flowScreen(window), SDKScreen::ThreeDSecurePage) << "the page did not wait";
    root->pressAlertButton(0);
    ASSERT_TRUE(zelvo::test::waitFor(
        [&] { return zelvo::test::flowScreen(window) != SDKScreen::ThreeDSecurePage; }))
        << "the page did not go on after the answer";
    window.close();
    // The completion comes from the event loop once the close has returned.
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !results->empty(); }));
    QTest::qWait(20);
    EXPECT_EQ(results->size(), 1U);
}

using zelvo::test::webPageIn;

bool showsAWebPage(QQuickItem* root) { return webPageIn(root) != nullptr; }

// The issuer's page of the flow in `window` once its script says it is ready; null (with the
// failure added) when it never is.
QQuickItem* waitForTheReadyIssuersPage(QQuickWindow& window) {
    QQuickItem* page = nullptr;
    const auto title = [&] { return page ? page->property("title").toString() : QString(); };
    if (!zelvo::test::waitFor(
            [&] {
                page = webPageIn(zelvo::test::flowContainer(window));
                return title() == QStringLiteral("ready");
            })) {
        ADD_FAILURE() << "the issuer's page never showed: " << title().toStdString();
        return nullptr;
    }
    return page;
}

// The customer closes the window while the issuer's page shows: the flow ends as the customer's
// own "Cancel payment" ends it, the page and the status polling stop, and the next flow in a new
// window starts.
TEST(ThreeDSecureFlow, ClosingTheWindowOnTheIssuersPageEndsTheFlowOnceAndStopsThePage) {
    tazu::test::ScriptedProvider provider;
    ZelvoSDK sdk(zelvo::test::patientProviderInteractor(provider.server.transportOptions()));
    auto options = zelvo::test::providerOptions();
    auto results = std::make_shared<std::vector<PaymentResult>>();
    auto window = std::make_unique<QQuickWindow>();
    ASSERT_TRUE(shownAsAPhone(*window));
    sdk.presentPayment(window.get(), options, [results](const PaymentResult& result) { results->push_back(result); });
    ASSERT_TRUE(zelvo::test::driveFlowUntil(*window, SDKScreen::ThreeDSecurePage));
    ASSERT_EQ(zelvo::test::flowScreen(*window), SDKScreen::ThreeDSecurePage);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return showsAWebPage(zelvo::test::flowContainer(*window)); }));

    window->close();
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !results->empty(); }));
    ASSERT_EQ(results->size(), 1U);
    EXPECT_EQ((*results)[0].status(), PaymentStatus::ClosedByUser);
    EXPECT_FALSE((*results)[0].error());
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !zelvo::test::flowContainer(*window); }));
    // A hundred times faster than real time, polling would have asked many times by now.
    const auto polled = provider.server.requestCount(kStatus);
    QTest::qWait(300);
    EXPECT_EQ(provider.server.requestCount(kStatus), polled) << "the status polling went on";
    EXPECT_EQ(results->size(), 1U);

    auto later = std::make_shared<std::vector<PaymentResult>>();
    auto next = std::make_unique<QQuickWindow>();
    ASSERT_TRUE(shownAsAPhone(*next));
    sdk.presentPayment(next.get(), options, [later](const PaymentResult& result) { later->push_back(result); });
    ASSERT_TRUE(zelvo::test::waitFor([&] { return zelvo::test::flowScreen(*next) == SDKScreen::PaymentMethods; }))
        << "the next flow did not start";
    next->close();
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !later->empty(); }));
    ASSERT_EQ(later->size(), 1U);
    EXPECT_EQ((*later)[0].status(), PaymentStatus::ClosedByUser);
}

// The host's event loop ends with exit() while the issuer's page shows, the window still shown:
// the flow ends once, as closed, before exec() returns; its screens are gone by then, and the page
// and the status polling stop.
TEST(ThreeDSecureFlow, TheHostsLoopEndingOnTheIssuersPageEndsTheFlowOnceBeforeExecReturns) {
    tazu::test::ScriptedProvider provider;
    ZelvoSDK sdk(zelvo::test::patientProviderInteractor(provider.server.transportOptions()));
    // Held by the completion too: a flow a failed check left shown still reports somewhere.
    auto results = std::make_shared<std::vector<PaymentResult>>();
    QQuickWindow window;
    ASSERT_TRUE(shownAsAPhone(window));
    sdk.presentPayment(&window, zelvo::test::providerOptions(),
                       [results](const PaymentResult& result) { results->push_back(result); });
    ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));
    ASSERT_TRUE(zelvo::test::waitFor([&] { return showsAWebPage(zelvo::test::flowContainer(window)); }));

    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(3); });
    EXPECT_EQ(QGuiApplication::exec(), 3);
    ASSERT_EQ(results->size(), 1U) << "completions as exec() returned";
    EXPECT_EQ((*results)[0].status(), PaymentStatus::ClosedByUser);
    EXPECT_FALSE(zelvo::test::flowContainer(window)) << "the flow's screens were left for a later loop";
    const auto polled = provider.server.requestCount(kStatus);
    QTest::qWait(300);
    EXPECT_EQ(provider.server.requestCount(kStatus), polled) << "the status polling went on";
    EXPECT_EQ(results->size(), 1U);
}

// The issuer's code field, focused by the page itself as it loads (`autofocus`) or not; the page
// names what is typed into it in its title.
std::string codePage(bool autofocus) {
    return std::string(R"html(<!DOCTYPE html>
<html><head><title>loading</title></head><body style="margin:0">
<form method="post" action="https://api.example.test/3ds/return?payment=test_payment">
<input id="code" name="code" )html") + (autofocus ? "autofocus " : "") + R"html(style="width:240px;height:30px">
<button type="submit">Submit</button>
<input type="hidden" name="PaRes" value="bW9jay1wYXJlcw=="></form>
<script>
const code = document.getElementById("code");
code.oninput = () => document.title = "typed:" + code.value;
requestAnimationFrame(() => requestAnimationFrame(() => document.title = "ready"));
</script></body></html>
)html";
}

// A customer who types as the issuer's page arrives types into the field that the page focused
// itself: the page takes the keyboard from the screen's title, which the screen gave it as it
// arrived. A page that focuses nothing leaves the keyboard on the title, as every screen does.
TEST(ThreeDSecureFlow, KeysGoToTheFieldTheIssuersPageFocusedAsItArrived) {
    for (const bool autofocus : {true, false}) {
        SCOPED_TRACE(autofocus ? "the page focuses its field" : "the page focuses nothing");
        tazu::test::ScriptedProvider provider(codePage(autofocus));
        auto results = std::make_shared<std::vector<PaymentResult>>();
        ZelvoSDK sdk(zelvo::test::patientProviderInteractor(provider.server.transportOptions()));
        QQuickWindow window;
        ASSERT_TRUE(shownForTheKeys(window));
        sdk.presentPayment(&window, zelvo::test::providerOptions(),
                           [results](const PaymentResult& result) { results->push_back(result); });
        ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));
        QQuickItem* page = waitForTheReadyIssuersPage(window);
        ASSERT_NE(page, nullptr);
        const auto title = [&] { return page->property("title").toString(); };
        const auto keysInThePage = [&] { return platform::webPageOf(window.activeFocusItem()) == page; };
        if (autofocus) {
            ASSERT_TRUE(zelvo::test::waitFor(keysInThePage)) << "the keys stayed outside the page";
            for (const char digit : {'4', '2'}) QTest::keyClick(QGuiApplication::focusWindow(), digit);
            EXPECT_TRUE(zelvo::test::waitFor([&] { return title() == QStringLiteral("typed:42"); }))
                << title().toStdString();
        } else {
            // The page has loaded and drawn; whatever it focused is known by now.
            QTest::qWait(300);
            // (The page's own items are not asked their name: they carry no type information.)
            QQuickItem* focused = window.activeFocusItem();
            EXPECT_TRUE(focused && !keysInThePage() && focused->objectName() == QStringLiteral("title"))
                << "the screen's title lost the keys";
        }
        window.close();
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !results->empty(); }));
    }
}

// The issuer's page focuses its code field by a script of its own well after its load (once its
// step shows, say; here when the test says so). While the keys still rest on the screen's title,
// where the screen put them, they follow into the page and what the customer types reaches the
// field; a customer who went on to Close keeps them there.
TEST(ThreeDSecureFlow, KeysFollowTheFieldTheIssuersPageFocusesLaterUnlessTheCustomerMovedThem) {
    for (const bool customerOnClose : {false, true}) {
        SCOPED_TRACE(customerOnClose ? "the customer on Close" : "the keys on the screen's title");
        tazu::test::ScriptedProvider provider;
        // An image of the page waits until the test has its listener on the page's load.
        auto image = std::make_shared<LaterReply>();
        provider.server.on("/held.png", ScriptedReply::waitFor(image));
        std::string page = codePage(false);
        page.insert(page.find("</body>"), "<img src=\"https://" + kAcsHost + ":" + std::to_string(provider.server.port()) +
                                              "/held.png\" alt=\"\">");
        provider.server.on(kAcsPath, ScriptedReply::html(page));
        auto results = std::make_shared<std::vector<PaymentResult>>();
        ZelvoSDK sdk(zelvo::test::patientProviderInteractor(provider.server.transportOptions()));
        QQuickWindow window;
        ASSERT_TRUE(shownForTheKeys(window));
        sdk.presentPayment(&window, zelvo::test::providerOptions(),
                           [results](const PaymentResult& result) { results->push_back(result); });
        ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));
        // The screen's page view: the view of the page once the page is there.
        QQuickItem* holder = nullptr;
        ASSERT_TRUE(zelvo::test::waitFor(
            [&] {
                return (holder = zelvo::test::findShownItem(zelvo::test::flowContainer(window), QStringLiteral("pageView"))) !=
                       nullptr;
            }));
        QSignalSpy loaded(holder, SIGNAL(finished(QString)));
        QSignalSpy focusedItself(holder, SIGNAL(focusedItself()));
        ASSERT_TRUE(loaded.isValid() && focusedItself.isValid());
        QQuickItem* title = zelvo::test::findShownItem(zelvo::test::flowContainer(window), QStringLiteral("title"));
        QQuickItem* close = zelvo::test::findShownItem(zelvo::test::flowContainer(window), QStringLiteral("closeButton"));
        ASSERT_TRUE(title && close);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return title->hasActiveFocus(); })) << "the title never had the keys";
        if (customerOnClose) {
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
            ASSERT_TRUE(zelvo::test::waitFor([&] { return close->hasActiveFocus(); }));
        }
        ASSERT_TRUE(zelvo::test::waitFor([&] { return image->awaited(); })) << "the page never asked for its image";
        image->give(ScriptedReply{});
        // Loaded: the view has asked the page what it focused as it loaded (nothing).
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !loaded.isEmpty(); })) << "the page never loaded";
        QQuickItem* view = webPageIn(holder);
        ASSERT_NE(view, nullptr);
        const auto pageTitle = [&] { return view->property("title").toString(); };
        ASSERT_TRUE(QMetaObject::invokeMethod(
            view, "runJavaScript",
            Q_ARG(QString, QStringLiteral("document.getElementById('code').focus(); document.title = 'focused';"))));
        ASSERT_TRUE(zelvo::test::waitFor([&] { return pageTitle() == QStringLiteral("focused"); }));
        const auto keysInThePage = [&] { return platform::webPageOf(window.activeFocusItem()) == view; };
        if (customerOnClose) {
            ASSERT_TRUE(zelvo::test::waitFor([&] { return !focusedItself.isEmpty(); }))
                << "the view never learnt that the page focused its field";
            EXPECT_TRUE(close->hasActiveFocus()) << "Close lost the keys";
            EXPECT_FALSE(keysInThePage());
        } else {
            ASSERT_TRUE(zelvo::test::waitFor(keysInThePage)) << "the keys stayed outside the page";
            for (const char digit : {'4', '2'}) QTest::keyClick(QGuiApplication::focusWindow(), digit);
            EXPECT_TRUE(zelvo::test::waitFor([&] { return pageTitle() == QStringLiteral("typed:42"); }))
                << pageTitle().toStdString();
        }
        window.close();
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !results->empty(); }));
    }
}

// The issuer asks where to send the code, in a list of the page's own: the customer chooses by
// mouse or by keys alone, and sends. Runs on a display: a list's choices open in a window of
// their own, and only a display server gives the keyboard to the window a customer types into.
const std::string kChoosingAcsPage = R"html(<!DOCTYPE html>
<html><head><title>loading</title></head><body style="margin:0">
<form method="post" action="https://api.example.test/3ds/return?payment=test_payment">
<select name="channel" id="channel" style="position:absolute;left:20px;top:20px;width:240px;height:40px">
<option value="sms">Text message</option><option value="email">E-mail</option><option value="call">Phone call</option>
</select>
<button type="submit" style="position:absolute;left:20px;top:100px;width:240px;height:40px">Send code</button>
<input type="hidden" name="PaRes" value="bW9jay1wYXJlcw=="></form>
<script>
const channel = document.getElementById("channel");
channel.onfocus = () => document.title = "focused:" + channel.value;
channel.onchange = () => document.title = "chosen:" + channel.value;
requestAnimationFrame(() => requestAnimationFrame(() => document.title = "ready"));
</script></body></html>
)html";

TEST(ThreeDSecureFlow, TheIssuersListIsChosenFromByMouseOrByKeys) {
    enum class Hand { Mouse, Keys };
    for (const Hand hand : {Hand::Mouse, Hand::Keys}) {
        SCOPED_TRACE(hand == Hand::Mouse ? "by mouse" : "by keys");
        tazu::test::ScriptedProvider provider(kChoosingAcsPage);
        // Held by the completion too: a flow still shown when the test stops early ends later.
        auto results = std::make_shared<std::vector<PaymentResult>>();
        ZelvoSDK sdk(zelvo::test::patientProviderInteractor(provider.server.transportOptions()));
        QQuickWindow window;
        ASSERT_TRUE(shownForTheKeys(window));
        sdk.presentPayment(&window, zelvo::test::providerOptions(),
                           [results](const PaymentResult& result) { results->push_back(result); });
        ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));
        QQuickItem* page = waitForTheReadyIssuersPage(window);
        ASSERT_NE(page, nullptr);
        const auto title = [&] { return page->property("title").toString(); };
        // Keys go where a keyboard's go: to the window that has the keyboard.
        const auto press = [&](Qt::Key key) {
            QWindow* typedInto = QGuiApplication::focusWindow();
            QTest::keyClick(typedInto ? typedInto : &window, key);
        };
        const auto pageMakes = [&](const QString& expected) {
            return zelvo::test::waitFor([&] { return title() == expected; });
        };
        // The list's choices, once open: a window of the page's over the flow's window. The
        // engine builds its windows without type information, so it is only looked at as a window.
        const auto choices = [&]() -> QWindow* {
            for (auto* shown : QGuiApplication::allWindows()) {
                if (shown != &window && shown->isVisible()) return shown;
            }
            return nullptr;
        };
        const auto at = [&](QPointF pointInPage) { return page->mapToScene(pointInPage).toPoint(); };

        if (hand == Hand::Mouse) {
            QWindow* open = nullptr;
            // The page's renderer takes its first input once it has drawn; a click before that
            // is lost, so the customer clicks again.
            for (int click = 0; click < 5 && !open; ++click) {
                QTest::mouseClick(&window, Qt::LeftButton, {}, at({140, 40}));
                zelvo::test::waitFor([&] { return (open = choices()) != nullptr; }, 5'000);
            }
            ASSERT_NE(open, nullptr) << "the list did not open: " << title().toStdString();
            ASSERT_TRUE(zelvo::test::waitFor([&] { return open->isExposed(); }));
            // Three choices, one above the other.
            QTest::mouseClick(open, Qt::LeftButton, {}, QPoint(open->width() / 2, open->height() / 2));
            ASSERT_TRUE(pageMakes(QStringLiteral("chosen:email"))) << title().toStdString();
            ASSERT_TRUE(zelvo::test::waitFor([&] { return choices() == nullptr; })) << "the list stayed open";
            QTest::mouseClick(&window, Qt::LeftButton, {}, at({140, 120}));
        } else {
            // Tab reaches the list; Down on the closed list takes the next choice; Space opens
            // it, where Down and Return choose; Tab and Return send.
            for (int tab = 0; tab < 8 && !title().startsWith(QStringLiteral("focused:")); ++tab) {
                press(Qt::Key_Tab);
                zelvo::test::waitFor([&] { return title().startsWith(QStringLiteral("focused:")); }, 3'000);
            }
            ASSERT_EQ(title(), QStringLiteral("focused:sms")) << "Tab never reached the list";
            press(Qt::Key_Down);
            ASSERT_TRUE(pageMakes(QStringLiteral("chosen:email"))) << title().toStdString();
            press(Qt::Key_Space);
            ASSERT_TRUE(zelvo::test::waitFor([&] { return choices() != nullptr; })) << "Space did not open the list";
            press(Qt::Key_Down);
            press(Qt::Key_Return);
            ASSERT_TRUE(pageMakes(QStringLiteral("chosen:call"))) << title().toStdString();
            ASSERT_TRUE(zelvo::test::waitFor([&] { return choices() == nullptr; })) << "the list stayed open";
            press(Qt::Key_Tab);
            press(Qt::Key_Return);
        }
        ASSERT_TRUE(zelvo::test::waitFor(
            [&] { return zelvo::test::flowScreen(window) != SDKScreen::ThreeDSecurePage; }))
            << "the page was not sent: " << title().toStdString();
        window.close();
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !results->empty(); }));
    }
}

// A merchant's application-wide event filter: counts the key presses that reach its window,
// Shift aside.
class HostKeyFilter final : public QObject {
public:
    explicit HostKeyFilter(const QWindow& window) : window_(window) { QCoreApplication::instance()->installEventFilter(this); }
    ~HostKeyFilter() override { QCoreApplication::instance()->removeEventFilter(this); }
    HostKeyFilter(const HostKeyFilter&) = delete;
    HostKeyFilter& operator=(const HostKeyFilter&) = delete;

    int pressesSeen() const { return pressesSeen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
        // The test's Shift+Tab presses Shift first.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Shift) ++pressesSeen_;
        return false;
    }

private:
    const QWindow& window_;
    int pressesSeen_ = 0;
};

// The issuer's page of a keyboard customer: a code field that uses Escape itself, a list, a
// button and Submit. Each control names itself in the page's title as it takes the focus.
const std::string kKeyboardAcsPage = R"html(<!DOCTYPE html>
<html><head><title>loading</title></head><body style="margin:0">
<form method="post" action="https://api.example.test/3ds/return?payment=test_payment">
<input id="code" name="code" style="position:absolute;left:20px;top:20px;width:240px;height:30px">
<select id="channel" style="position:absolute;left:20px;top:70px;width:240px;height:30px">
<option>Text message</option><option>E-mail</option></select>
<button type="button" id="resend" style="position:absolute;left:20px;top:120px;width:240px;height:30px">Resend code</button>
<button type="submit" id="submit" style="position:absolute;left:20px;top:170px;width:240px;height:30px">Submit</button>
<input type="hidden" name="PaRes" value="bW9jay1wYXJlcw=="></form>
<script>
for (const control of document.querySelectorAll("#code, #channel, #resend, #submit"))
  control.onfocus = () => document.title = "focused:" + control.id;
document.getElementById("code").onkeydown = event => {
  if (event.key === "Escape") { event.preventDefault(); document.title = "the code field used Escape"; }
};
requestAnimationFrame(() => requestAnimationFrame(() => document.title = "ready"));
</script></body></html>
)html";

// A keyboard customer leaves the issuer's page as any other screen: Escape that the page does not
// use asks "Cancel this payment?", and "Continue payment" gives the page its focus back where it
// was; Tab past the page's last control reaches the sheet's Close, and Shift+Tab from there goes
// back to that control. The host's window has a Tab stop of its own, as a merchant's has, and the
// host's application-wide event filter sees each key once, whether the page or the sheet took
// it. Before, it saw each key given to the page twice, and Escape three times.
TEST(ThreeDSecureFlow, KeysLeaveTheIssuersPageAsOnEveryOtherScreen) {
    tazu::test::ScriptedProvider provider(kKeyboardAcsPage);
    // Held by the completion too: a flow still shown when the test stops early ends later.
    auto results = std::make_shared<std::vector<PaymentResult>>();
    ZelvoSDK sdk(zelvo::test::patientProviderInteractor(provider.server.transportOptions()));
    QQuickWindow window;
    QQuickItem hostField(window.contentItem());
    hostField.setSize({200, 40});
    hostField.setActiveFocusOnTab(true);
    ASSERT_TRUE(shownForTheKeys(window));
    sdk.presentPayment(&window, zelvo::test::providerOptions(), [results](const PaymentResult& result) { results->push_back(result); });
    ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));
    QQuickItem* page = waitForTheReadyIssuersPage(window);
    ASSERT_NE(page, nullptr);
    const auto title = [&] { return page->property("title").toString(); };
    auto* close = zelvo::test::findShownItem(zelvo::test::flowContainer(window), QStringLiteral("closeButton"));
    ASSERT_NE(close, nullptr);
    auto* root = zelvo::test::flowRootViewModel(window);
    const HostKeyFilter hostFilter(window);
    int pressed = 0;
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWindow* typedInto = QGuiApplication::focusWindow();
        QTest::keyClick(typedInto ? typedInto : &window, key, modifiers);
        ++pressed;
    };
    const auto pageMakes = [&](const QString& expected) {
        return zelvo::test::waitFor([&] { return title() == expected; });
    };
    const auto closeFocused = [&] { return zelvo::test::waitFor([&] { return close->hasActiveFocus(); }); };

    // Into the page: its first control, where Escape is the field's own.
    for (int tab = 0; tab < 4 && title() != QStringLiteral("focused:code"); ++tab) {
        press(Qt::Key_Tab);
        zelvo::test::waitFor([&] { return title() == QStringLiteral("focused:code"); }, 30'000);
    }
    ASSERT_EQ(title(), QStringLiteral("focused:code")) << "Tab never reached the page";
    press(Qt::Key_Escape);
    ASSERT_TRUE(pageMakes(QStringLiteral("the code field used Escape"))) << title().toStdString();
    // The keys reach the page in order: once Tab has moved on, the Escape before it is settled.
    press(Qt::Key_Tab);
    ASSERT_TRUE(pageMakes(QStringLiteral("focused:channel"))) << title().toStdString();
    EXPECT_FALSE(root->alertShown()) << "Escape that the page used asked to close the flow";
    press(Qt::Key_Tab);
    ASSERT_TRUE(pageMakes(QStringLiteral("focused:resend"))) << title().toStdString();
    press(Qt::Key_Tab);
    ASSERT_TRUE(pageMakes(QStringLiteral("focused:submit"))) << title().toStdString();

    // Past the page's end: the sheet's Close, and back.
    press(Qt::Key_Tab);
    ASSERT_TRUE(closeFocused()) << "Tab from the page's last control did not reach Close; the focus is on "
                                << (window.activeFocusItem() == page || platform::webPageOf(window.activeFocusItem())
                                        ? "the page (" + title().toStdString() + ")"
                                        : std::string(window.activeFocusItem() ? window.activeFocusItem()->metaObject()->className() : "nothing"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return platform::webPageOf(window.activeFocusItem()) == page; }))
        << "Shift+Tab from Close did not go back into the page";
    ASSERT_TRUE(pageMakes(QStringLiteral("focused:submit"))) << title().toStdString();

    // Escape that the page does not use asks, as on every other screen.
    press(Qt::Key_Escape);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return root->alertShown(); })) << "Escape in the page did nothing";
    // "Continue payment" takes the focus as the alert opens.
    ASSERT_TRUE(zelvo::test::waitFor([&] { return platform::popupOf(window.activeFocusItem()) != nullptr; }))
        << "the alert did not take the focus";
    press(Qt::Key_Return);
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !root->alertShown(); })) << "Return did not answer the alert";
    EXPECT_EQ(zelvo::test::flowScreen(window), SDKScreen::ThreeDSecurePage);
    // The focus is back on Submit: Shift+Tab goes to the control before it.
    ASSERT_TRUE(zelvo::test::waitFor([&] { return platform::webPageOf(window.activeFocusItem()) == page; }))
        << "the page did not get the focus back";
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(pageMakes(QStringLiteral("focused:resend"))) << title().toStdString();
    EXPECT_EQ(hostFilter.pressesSeen(), pressed) << "the host's filter saw keys more than once";

    window.close();
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !results->empty(); }));
    EXPECT_EQ(results->front().status(), PaymentStatus::ClosedByUser);
}

// The issuer's page of a code field that, at the code's first digit, goes on to `next`.
std::string acsPageLeavingFor(const std::string& next) {
    return R"html(<!DOCTYPE html>
<html><head><title>loading</title></head><body style="margin:0">
<input id="code" style="position:absolute;left:20px;top:20px;width:240px;height:30px"><script>
const code = document.getElementById("code");
code.onfocus = () => document.title = "focused:code";
code.oninput = () => location.href = ")html" + next + R"html(";
requestAnimationFrame(() => requestAnimationFrame(() => document.title = "ready"));
</script></body></html>
)html";
}

// The issuer's page goes on, at the code's first digit, to a page that paints nothing of its own:
// every letter typed into it once it shows reaches its field, and Escape there, which it does not
// use, asks "Cancel this payment?" as on every other screen. Before, each of those keys was taken
// for a key typed into the page before and dropped, and Escape did nothing.
TEST(ThreeDSecureFlow, KeysReachAQuietIssuersPageAndEscapeThereAsksToClose) {
    // Its field in a frame (QuietPage has a page drawn with no opacity too).
    {
        tazu::test::TestHttpsServer next;
        next.on("/next", ScriptedReply::html(mobileSDK_UI::test::kFramedFieldPage));
        next.on("/framed-field", ScriptedReply::html(mobileSDK_UI::test::kFramedField));
        tazu::test::ScriptedProvider provider(acsPageLeavingFor("https://acs.example.test:" + std::to_string(next.port()) + "/next"));
        auto results = std::make_shared<std::vector<PaymentResult>>();
        ZelvoSDK sdk(zelvo::test::patientProviderInteractor(provider.server.transportOptions()));
        QQuickWindow window;
        ASSERT_TRUE(shownForTheKeys(window));
        sdk.presentPayment(&window, zelvo::test::providerOptions(), [results](const PaymentResult& result) { results->push_back(result); });
        ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));
        QQuickItem* page = waitForTheReadyIssuersPage(window);
        ASSERT_NE(page, nullptr);
        const auto title = [&] { return page->property("title").toString(); };
        const auto press = [&](Qt::Key key) {
            QWindow* typedInto = QGuiApplication::focusWindow();
            QTest::keyClick(typedInto ? typedInto : &window, key);
        };
        for (int tab = 0; tab < 4 && title() != QStringLiteral("focused:code"); ++tab) {
            press(Qt::Key_Tab);
            zelvo::test::waitFor([&] { return title() == QStringLiteral("focused:code"); }, 30'000);
        }
        ASSERT_EQ(title(), QStringLiteral("focused:code")) << "Tab never reached the page";
        press(Qt::Key_1);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return title() == QStringLiteral("next:ready"); })) << title().toStdString();
        for (const Qt::Key letter : {Qt::Key_A, Qt::Key_B, Qt::Key_C}) press(letter);
        EXPECT_TRUE(zelvo::test::waitFor([&] { return title() == QStringLiteral("next:abc"); }))
            << "keys typed into the page were lost: " << title().toStdString();
        auto* root = zelvo::test::flowRootViewModel(window);
        press(Qt::Key_Escape);
        EXPECT_TRUE(zelvo::test::waitFor([&] { return root->alertShown(); })) << "Escape in the page did nothing";

        window.close();
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !results->empty(); }));
        EXPECT_EQ(results->front().status(), PaymentStatus::ClosedByUser);
    }
}

// The issuer's code field, focused as the page loads: at the code's first digit the page waits for
// the answer to "/busy" on `server` (held by the test), answering nothing meanwhile, and then goes
// on to "/next" there.
std::string busyThenLeavingAcsPage(const std::string& server) {
    return R"html(<!DOCTYPE html>
<html><head><title>shown</title></head><body style="margin:0">
<h1>Your bank</h1><input id="code" autofocus><script>
const code = document.getElementById("code");
code.oninput = () => {
  const request = new XMLHttpRequest();
  request.open("GET", ")html" + server + R"html(/busy", false);
  try { request.send(); } catch (e) {}
  location.href = ")html" + server + R"html(/next";
};
</script></body></html>
)html";
}

// The page it goes on to: its field focused as it loads, and what the field holds in its title.
const std::string kNextCodePage = R"html(<!DOCTYPE html>
<html><head><title>next:</title></head><body style="margin:0">
<h1>Enter the code</h1><input id="field" autofocus><script>
const field = document.getElementById("field");
field.oninput = () => document.title = "next:" + field.value;
</script></body></html>
)html";

// A host's window as Qt Quick Controls hosts make it: its content in a part of its own, where the
// host's field had the keys before the payment.
constexpr const char* kControlsHost = R"qml(import QtQuick
import QtQuick.Controls
ApplicationWindow { TextField { objectName: "hostsField"; focus: true } })qml";

// The issuer's page goes busy at the code's first digit; it is told as not responding, and while
// the notice shows it goes on to a next page that focuses its field as it loads, in the same
// renderer or, as a page that asks for a browsing context group of its own does, in a new one.
// The notice says that what was typed did not reach the page; Back to the page leads the keys into
// the next page's field, where the customer types on. Before, in the new renderer, the keys went
// to the sheet's Close: the notice gave them back to the engine's item of the renderer before,
// which the engine had taken out of the view.
TEST(ThreeDSecureFlow, BackToTheIssuersPageLeadsTheKeysToTheFieldItsNextPageFocusedUnderTheNotice) {
    for (const bool ownRenderer : {false, true}) {
        SCOPED_TRACE(ownRenderer ? "the next page in a renderer of its own" : "the next page in the same renderer");
        tazu::test::ScriptedProvider provider;
        provider.server.on(kAcsPath, ScriptedReply::html(busyThenLeavingAcsPage("https://" + kAcsHost + ":" +
                                                                                std::to_string(provider.server.port()))));
        auto busy = std::make_shared<LaterReply>();
        provider.server.on("/busy", ScriptedReply::waitFor(busy));
        ScriptedReply next = ScriptedReply::html(kNextCodePage);
        if (ownRenderer) next.headers.push_back({"Cross-Origin-Opener-Policy", "same-origin"});
        provider.server.on("/next", next);
        auto results = std::make_shared<std::vector<PaymentResult>>();
        ZelvoSDK sdk(zelvo::test::patientProviderInteractor(provider.server.transportOptions()));
        QQmlEngine engine;
        QQmlComponent host(&engine);
        host.setData(kControlsHost, QUrl());
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(host.create()));
        ASSERT_NE(window, nullptr) << host.errorString().toStdString();
        ASSERT_TRUE(shownForTheKeys(*window));
        sdk.presentPayment(window.get(), zelvo::test::providerOptions(),
                           [results](const PaymentResult& result) { results->push_back(result); });
        ASSERT_TRUE(zelvo::test::driveFlowUntil(*window, SDKScreen::ThreeDSecurePage));
        // The flow's root, and the alert it shows.
        QQuickItem* rootView = nullptr;
        for (QQuickItem* part : zelvo::test::flowContainer(*window)->childItems()) {
            if (part->property("viewModel").value<QObject*>()) rootView = part;
        }
        ASSERT_NE(rootView, nullptr);
        QQuickItem* page = mobileSDK_UI::test::pageOnceShown(rootView);
        ASSERT_NE(page, nullptr) << "the issuer's page never showed";
        const auto keysInThePage = [&] { return platform::webPageOf(window->activeFocusItem()) == page; };
        const auto press = [&](Qt::Key key) { QTest::keyClick(QGuiApplication::focusWindow(), key); };
        ASSERT_TRUE(zelvo::test::waitFor(keysInThePage)) << "the keys stayed outside the page";
        QObject* gate = mobileSDK_UI::test::keyGateOf(*page);
        ASSERT_NE(gate, nullptr);
        press(Qt::Key_1);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return busy->awaited(); })) << "the page never went busy";
        gate->setProperty("answerTimeout", 0);
        gate->setProperty("silenceTimeout", 0);
        press(Qt::Key_2);
        auto* root = zelvo::test::flowRootViewModel(*window);
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return root->alertShown() && root->alertTitle() == QStringLiteral("Page not responding"); }))
            << "the busy page was never told";
        ScriptedReply answer = ScriptedReply::html("");
        answer.headers.push_back({"Access-Control-Allow-Origin", "https://" + kAcsHost});
        busy->give(answer);
        // Return presses its first button once it takes presses.
        QObject* alert = nullptr;
        ASSERT_TRUE(zelvo::test::waitFor([&] {
            alert = rootView->property("alert").value<QObject*>();
            return alert && alert->property("takesPresses").toBool() && root->alertTitle() == QStringLiteral("Page responding again") &&
                   page->property("title").toString() == QStringLiteral("next:") && !page->property("loading").toBool();
        })) << root->alertTitle().toStdString() << ", the page titled " << page->property("title").toString().toStdString();
        EXPECT_EQ(root->alertMessage().toString(),
                  QStringLiteral("The bank's page is responding again. What you typed did not reach it: type it again there."));
        gate->setProperty("answerTimeout", zelvo::test::kEventBoundMs);
        gate->setProperty("silenceTimeout", zelvo::test::kEventBoundMs);
        press(Qt::Key_Return);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !root->alertShown() && !alert->property("visible").toBool(); }));
        QQuickItem* focused = window->activeFocusItem();
        ASSERT_TRUE(keysInThePage()) << "Back to the page left the keys on "
                                     << (focused ? focused->metaObject()->className() + (" '" + focused->objectName() + "'").toStdString()
                                                 : std::string("nothing"));
        press(Qt::Key_7);
        EXPECT_TRUE(zelvo::test::waitFor([&] { return page->property("title").toString() == QStringLiteral("next:7"); }))
            << page->property("title").toString().toStdString();
        window->close();
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !results->empty(); }));
    }
}

}  // namespace
}  // namespace zelvoSDK::test
