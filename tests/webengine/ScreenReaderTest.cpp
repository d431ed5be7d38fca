// What a screen reader reads of the bank's pages, through AT-SPI as Orca reads it, in a host that
// does what the README says and nothing more. Runs where a screen reader is on
// (with-a-screen-reader.sh): Qt and the engine learn that from the accessibility bus alone.
#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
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

#include "Platform/qt/ItemTree.h"
#include "mobileSDK_UI/root/ViewFactory.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/support/ScriptedProvider.h"
#include "tests/support/qt/FlowDriver.h"
#include "tests/support/qt/HostsAccessibilityHandler.h"
#include "tests/support/qt/HostProcess.h"
#include "tests/support/qt/PatientFlow.h"
#include "tests/webengine/FlowPages.h"
#include "tests/webengine/AccessibleMarks.h"
#include "zelvoSDK/ZelvoSDK.h"

namespace zelvoSDK::test {
namespace {

using zelvo::test::HandledEvent;
using zelvo::test::handlerInPlace;
using zelvo::test::HostsHandler;

using mobileSDK_UI::SDKScreen;

// A challenge as issuers write them: a heading, a code field, a list, buttons and Submit.
const std::string kChallengePage = R"html(<!DOCTYPE html>
<html lang="en"><head><title>Issuer check</title></head><body>
<h1>Issuer check</h1>
<form method="post" action="https://api.example.test/3ds/return?payment=test_payment">
<p><label>One-time code <input name="code"></label></p>
<p><label>Send the code by <select name="channel"><option>Text message</option><option>E-mail</option></select></label></p>
<p><button type="button">Resend code</button> <button type="submit">Submit</button></p>
<input type="hidden" name="PaRes" value="bW9jay1wYXJlcw==">
</form></body></html>
)html";

struct AccessibleNode {
    int depth = 0;
    QString role;
    QString name;
    bool focused = false;
};

// This process's accessible tree as a screen reader reads it over AT-SPI, depth first. The
// application answers the reader from its event loop, which runs meanwhile.
std::vector<AccessibleNode> readAccessibleTree() {
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(ZELVO_ACCESSIBLE_TREE), QString::number(QCoreApplication::applicationPid())});
    zelvo::test::waitFor([&] { return reader.state() == QProcess::NotRunning; });
    if (reader.state() != QProcess::NotRunning) {
        reader.kill();
        reader.waitForFinished();
    }
    std::vector<AccessibleNode> nodes;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 4) continue;
        nodes.push_back({fields[0].toInt(), fields[1], fields[2], fields[3] == QStringLiteral("focused")});
    }
    return nodes;
}

std::string describe(const std::vector<AccessibleNode>& nodes) {
    std::string text;
    for (const auto& node : nodes) {
        text += std::string(static_cast<std::size_t>(node.depth) * 2, ' ') + "[" + node.role.toStdString() + "] '" +
                node.name.toStdString() + "'" + (node.focused ? " focused" : "") + "\n";
    }
    return text.empty() ? "(no application of this process on the accessibility bus)\n" : text;
}

// The nodes below the first web document, and the names of the dialogs around it (nearest first).
struct PageInTree {
    std::vector<AccessibleNode> content;
    std::vector<std::string> dialogs;
};

PageInTree pageIn(const std::vector<AccessibleNode>& nodes) {
    PageInTree page;
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        if (nodes[at].role != QStringLiteral("document web")) continue;
        for (std::size_t below = at + 1; below < nodes.size() && nodes[below].depth > nodes[at].depth; ++below) {
            page.content.push_back(nodes[below]);
        }
        int depth = nodes[at].depth;
        for (std::size_t above = at; above-- > 0;) {
            if (nodes[above].depth >= depth) continue;
            depth = nodes[above].depth;
            if (nodes[above].role == QStringLiteral("dialog")) page.dialogs.push_back(nodes[above].name.toStdString());
        }
        break;
    }
    return page;
}

bool has(const std::vector<AccessibleNode>& nodes, const QStringList& roles, const QString& name) {
    for (const auto& node : nodes) {
        if (roles.contains(node.role) && node.name == name) return true;
    }
    return false;
}

// Whether the page's fields and buttons are in the tree by their names.
bool readsTheChallenge(const PageInTree& page) {
    return has(page.content, {QStringLiteral("text"), QStringLiteral("entry")}, QStringLiteral("One-time code")) &&
           has(page.content, {QStringLiteral("combo box")}, QStringLiteral("Send the code by")) &&
           has(page.content, {QStringLiteral("push button")}, QStringLiteral("Resend code")) &&
           has(page.content, {QStringLiteral("push button")}, QStringLiteral("Submit"));
}

// Reads the tree until `done` holds for it (the engine builds a page's tree after the page has
// loaded), for as long as a test waits; gives the last tree read.
std::vector<AccessibleNode> treeOnce(const std::function<bool(const std::vector<AccessibleNode>&)>& done) {
    std::vector<AccessibleNode> nodes;
    zelvo::test::waitFor([&] {
        nodes = readAccessibleTree();
        return done(nodes);
    });
    return nodes;
}

QQuickItem* shownWebPage(QQuickItem* root) {
    if (!root) return nullptr;
    for (auto* child : root->childItems()) {
        if (child->inherits("QQuickWebEngineView")) return child;
        if (auto* page = shownWebPage(child)) return page;
    }
    return nullptr;
}

// The web page shown in `window`'s flow once it has loaded a document titled `title`, else null.
QQuickItem* loadedPage(const QQuickWindow& window, const QString& title) {
    QQuickItem* page = shownWebPage(zelvo::test::flowContainer(window));
    return page && page->property("title").toString() == title && !page->property("loading").toBool() ? page : nullptr;
}

// One event that a screen reader speaks, as focus-events.py heard it: an object taking the
// focus ("focus", with its role and name), or a text to speak ("name", "description",
// "announcement"); or one it follows without speaking it, a focused object whose caret moved
// ("caret").
struct Spoken {
    QString kind;
    QString role;
    QString text;
};

// Focus events heard as a screen reader speaks them: a focus on what it already follows is not
// spoken again.
std::vector<Spoken> focusesSpoken(const std::vector<Spoken>& heard) {
    std::vector<Spoken> spoken;
    for (const Spoken& event : heard) {
        if (event.kind != QStringLiteral("focus")) continue;
        if (!spoken.empty() && spoken.back().role == event.role && spoken.back().text == event.text) continue;
        spoken.push_back(event);
    }
    return spoken;
}

// What a screen reader hears from this process over AT-SPI, as it comes (focus-events.py).
class HeardAsItComes {
public:
    HeardAsItComes() {
        QObject::connect(&listener_, &QProcess::readyReadStandardOutput, [this] { read(); });
        const QString script = QFileInfo(QStringLiteral(ZELVO_ACCESSIBLE_TREE)).dir().filePath(QStringLiteral("focus-events.py"));
        listener_.start(QStringLiteral("/usr/bin/python3"), {script, QString::number(QCoreApplication::applicationPid())});
        listening_ = zelvo::test::waitFor([this] { return listening_; });
    }
    ~HeardAsItComes() {
        if (listener_.state() != QProcess::NotRunning) {
            listener_.kill();
            listener_.waitForFinished();
        }
    }
    HeardAsItComes(const HeardAsItComes&) = delete;
    HeardAsItComes& operator=(const HeardAsItComes&) = delete;

    // Waits until the listener has heard every event that this process sent so far.
    bool caughtUpWith(QQuickWindow& window) {
        return listening_ && zelvo::test::listenerCaughtUp(window, [this] { return marks_; });
    }

    // Asks the listener `question` ("text", "word-at-end", "ancestry", "told-with" or
    // "focused-text", see focus-events.py) about the node named `name` that last gained the focus;
    // gives the answer's fields, none when none came.
    QStringList ask(const QString& question, const QString& name) {
        const int before = answers_;
        listener_.write((question + u' ' + name + u'\n').toUtf8());
        return zelvo::test::waitFor([&] { return answers_ > before; }) ? answer_ : QStringList{};
    }

    // Whether `name` is the last focus heard since `from`, once all that the process sent has
    // arrived; waits for it as a test waits.
    bool lastFocusIs(QQuickWindow& window, std::size_t from, const QString& name) {
        return zelvo::test::waitFor([&] {
            const std::vector<Spoken> spoken = focusesSpoken(since(from));
            return caughtUpWith(window) && !spoken.empty() && spoken.back().text == name;
        });
    }

    std::size_t count() const { return spoken_.size(); }
    std::vector<Spoken> since(std::size_t from) const {
        return {spoken_.begin() + static_cast<std::ptrdiff_t>(std::min(from, spoken_.size())), spoken_.end()};
    }
    // What a screen reader tells of what came since `from`, as Orca 43 tells it: the object it
    // follows, which a focus or a caret moving in a focused object makes it follow, is told as it
    // takes the focus, unless the reader followed it already (its caret moved first, say).
    std::vector<Spoken> toldSince(std::size_t from) const {
        std::vector<Spoken> told;
        const Spoken* followed = nullptr;
        for (std::size_t at = 0; at < spoken_.size(); ++at) {
            const Spoken& event = spoken_[at];
            const bool follows = event.kind == QStringLiteral("focus") || event.kind == QStringLiteral("caret");
            const bool anew = !followed || followed->role != event.role || followed->text != event.text;
            if (follows && anew) followed = &event;
            if (at >= from && (event.kind == QStringLiteral("focus") ? anew : !follows)) told.push_back(event);
        }
        return told;
    }

private:
    void read() {
        while (listener_.canReadLine()) {
            const QStringList fields = QString::fromUtf8(listener_.readLine()).trimmed().split(u'\t');
            if (fields[0] == QStringLiteral("ready")) {
                listening_ = true;
            } else if (fields[0] == QStringLiteral("marker")) {
                ++marks_;
            } else if (QStringList{QStringLiteral("text"), QStringLiteral("word-at-end"), QStringLiteral("ancestry"),
                                   QStringLiteral("told-with"), QStringLiteral("focused-text")}
                           .contains(fields[0])) {
                answer_ = fields.mid(1);
                ++answers_;
            } else if (fields.size() == 3) {
                spoken_.push_back({fields[0], fields[1], fields[2]});
            }
        }
    }

    QProcess listener_;
    bool listening_ = false;
    int marks_ = 0;
    std::vector<Spoken> spoken_;
    QStringList answer_;
    int answers_ = 0;
};

std::string describe(const std::vector<Spoken>& spoken) {
    std::string text;
    for (const auto& event : spoken) {
        text += "  " + event.kind.toStdString() + " [" + event.role.toStdString() + "] '" + event.text.toStdString() + "'\n";
    }
    return text.empty() ? "  (nothing)\n" : text;
}

// A card sale against the scripted provider, whose challenge is the page above, in a window the
// size of a phone's screen, made in C++ and shown with a screen reader already running.
struct ChallengeSale {
    explicit ChallengeSale(std::string page = kChallengePage) : provider(std::move(page)) {}

    tazu::test::ScriptedProvider provider;
    // Held by the completion too: a flow still shown when the test stops early ends later.
    std::shared_ptr<std::vector<PaymentResult>> results = std::make_shared<std::vector<PaymentResult>>();
    ZelvoSDK sdk{zelvo::test::patientProviderInteractor(provider.server.transportOptions())};
    QQuickWindow window;

    bool shown() {
        if (!zelvo::test::screenReaderKnown()) return false;
        window.resize(390, 844);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    // Shown, with the keyboard, as the window a customer types into.
    bool shownForTheKeys() {
        if (!shown()) return false;
        window.requestActivate();
        return QTest::qWaitForWindowActive(&window);
    }
    void present() {
        sdk.presentPayment(&window, zelvo::test::providerOptions(),
                           [results = results](const PaymentResult& result) { results->push_back(result); });
    }
};

// A key typed into the window that has the keyboard, `window` until one has.
void press(QQuickWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWindow* typedInto = QGuiApplication::focusWindow();
    QTest::keyClick(typedInto ? typedInto : &window, key, modifiers);
}

// Presents `sale`, shown for the keys with `heard` listening, until its challenge is read, and
// Tabs from where the screen put the keys to the sheet's Close, which `close` is then.
void presentWithTheKeysOnClose(ChallengeSale& sale, HeardAsItComes& heard, QQuickItem*& close) {
    QQuickWindow& window = sale.window;
    sale.present();
    ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));
    ASSERT_TRUE(readsTheChallenge(pageIn(treeOnce([](const auto& tree) { return readsTheChallenge(pageIn(tree)); }))))
        << "the challenge's controls are not read";
    close = zelvo::test::findShownItem(zelvo::test::flowContainer(window), QStringLiteral("closeButton"));
    ASSERT_NE(close, nullptr);
    for (int tab = 0; tab < 6 && !close->hasActiveFocus(); ++tab) {
        const std::size_t before = heard.count();
        press(window, Qt::Key_Tab);
        // Taken once the focus it moved is heard (the page tells its own as its renderer moves it).
        zelvo::test::waitFor([&] { return close->hasActiveFocus() || heard.count() > before; });
    }
    ASSERT_TRUE(close->hasActiveFocus()) << "Tab did not reach Close; the focus is on "
                                         << (window.activeFocusItem() ? window.activeFocusItem()->metaObject()->className() : "nothing");
}

// The challenge of a card sale, and the same page as an alternative method's payment page: the
// fields and buttons are read with their names, inside the sheet named after the screen, whose
// name is what the screen reader meets first.
TEST(ScreenReader, ReadsTheBanksPagesAndTheScreenTheyAreShownIn) {
    ChallengeSale sale;
    QQuickWindow& window = sale.window;
    ASSERT_TRUE(sale.shown());
    sale.present();
    ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));
    ASSERT_TRUE(zelvo::test::waitFor([&] { return loadedPage(window, QStringLiteral("Issuer check")) != nullptr; }))
        << "the issuer's page never showed";

    auto nodes = treeOnce([](const auto& tree) { return readsTheChallenge(pageIn(tree)); });
    const PageInTree challenge = pageIn(nodes);
    EXPECT_TRUE(readsTheChallenge(challenge)) << "the challenge's controls are not read:\n" << describe(nodes);
    EXPECT_EQ(challenge.dialogs, std::vector<std::string>{"Verification by your bank"}) << describe(nodes);
    // The sheet's own controls too: before, a window shown before any QML had loaded left every
    // item of Qt Quick nameless (the SDK's Close read as a button without a name).
    EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [](const AccessibleNode& node) {
        return node.role == QStringLiteral("push button") && node.name == QStringLiteral("Close");
    })) << describe(nodes);
    // What has the focus as the screen arrives is what is spoken first.
    EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [](const AccessibleNode& node) {
        return node.focused && node.name == QStringLiteral("Verification by your bank");
    })) << describe(nodes);
    window.close();
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !sale.results->empty(); }));

    // The same page as a payment page given by its address.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow apsWindow;
    apsWindow.resize(390, 700);
    apsWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&apsWindow));
    mobileSDK_UI::test::FakeRoot root;
    QQmlComponent component(&engine, mobileSDK_UI::ViewFactory::screenSource(SDKScreen::ApsPage));
    std::unique_ptr<QQuickItem> screen(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("parentViewModel"),
          QVariant::fromValue(static_cast<mobileSDK_UI::RootViewModelProtocol*>(&root))}})));
    ASSERT_NE(screen, nullptr) << component.errorString().toStdString();
    screen->setParentItem(apsWindow.contentItem());
    screen->setSize(QSizeF(390, 700));
    auto method = std::make_shared<mobileSDK_UI::test::ScreenMethod>();
    method->type = mobileSDK_UI::PaymentMethodType::Aps;
    method->url = "https://" + tazu::test::scripted::kAcsHost + ":" + std::to_string(sale.provider.server.port()) +
                  tazu::test::scripted::kAcsPath;
    mobileSDK_UI::RootState state;
    state.apsPaymentMethod = method;
    root.setState(state);
    nodes = treeOnce([](const auto& tree) { return readsTheChallenge(pageIn(tree)); });
    EXPECT_TRUE(readsTheChallenge(pageIn(nodes))) << "the payment page's controls are not read:\n" << describe(nodes);
}

// The challenge with a second field after the code field, as some issuers ask for a date of birth.
std::string challengeWithTwoFields() {
    std::string page = kChallengePage;
    const std::string list = "<p><label>Send the code by";
    return page.insert(page.find(list), "<p><label>Date of birth <input name=\"birth\"></label></p>\n");
}

// A screen-reader customer walks the challenge by keys, as on every other screen: the control
// that a key gives the focus to is the last thing told, with its role, as a screen reader tells it
// (Orca 43 follows a focused field whose caret moves without naming it, and names no focus it
// follows already), also where Tab and Shift+Tab lead from the sheet's Close into the page, and
// onto an empty field; a key that changes the list's choice has the new choice told, once.
// Before, Tab and Shift+Tab onto an empty field were told nothing: the engine tells the caret's
// move before the focus.
TEST(ScreenReader, HearsWhereTheKeysLeadInTheBanksPage) {
    ChallengeSale sale(challengeWithTwoFields());
    QQuickWindow& window = sale.window;
    ASSERT_TRUE(sale.shownForTheKeys());
    HeardAsItComes heard;
    ASSERT_TRUE(heard.caughtUpWith(window)) << "nothing is heard from this process over AT-SPI";
    QQuickItem* close = nullptr;
    ASSERT_NO_FATAL_FAILURE(presentWithTheKeysOnClose(sale, heard, close));

    // Each key in turn, and what must be the last thing spoken after it: an object of one of
    // `roles` (any role when none) named `text`; a choice is told once (a focus that moves is
    // told again where the engine's own events named another object last). A list that the key
    // reaches is followed by its choice, `then`, told once. With no text, the key leaves the page
    // for Close, whose focus Qt Quick tells.
    struct Step {
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList roles;
        QString text;
        bool once = false;
        QString then{};
    };
    const QStringList field{QStringLiteral("text"), QStringLiteral("entry")};
    const QStringList button{QStringLiteral("push button")};
    const QStringList list{QStringLiteral("combo box")};
    const Step walk[] = {
        {"Tab from Close into the page", Qt::Key_Tab, Qt::NoModifier, field, QStringLiteral("One-time code")},
        {"Tab onto the next field", Qt::Key_Tab, Qt::NoModifier, field, QStringLiteral("Date of birth")},
        {"Tab onto the list", Qt::Key_Tab, Qt::NoModifier, list, QStringLiteral("Send the code by"), false,
         QStringLiteral("Text message")},
        {"Shift+Tab back to the field before", Qt::Key_Backtab, Qt::ShiftModifier, field, QStringLiteral("Date of birth")},
        {"Shift+Tab back to the code field", Qt::Key_Backtab, Qt::ShiftModifier, field, QStringLiteral("One-time code")},
        {"Shift+Tab out of the page", Qt::Key_Backtab, Qt::ShiftModifier, {}, {}},
        {"Shift+Tab from Close into the page", Qt::Key_Backtab, Qt::ShiftModifier, button, QStringLiteral("Submit")},
        {"Shift+Tab within the page", Qt::Key_Backtab, Qt::ShiftModifier, button, QStringLiteral("Resend code")},
        {"Shift+Tab onto the list", Qt::Key_Backtab, Qt::ShiftModifier, list, QStringLiteral("Send the code by"), false,
         QStringLiteral("Text message")},
        {"Down in the list", Qt::Key_Down, Qt::NoModifier, {}, QStringLiteral("E-mail"), true},
    };
    for (const Step& step : walk) {
        SCOPED_TRACE(step.keys);
        const std::size_t before = heard.count();
        press(window, step.key, step.modifiers);
        if (step.text.isEmpty()) {
            ASSERT_TRUE(zelvo::test::waitFor([&] { return close->hasActiveFocus(); })) << "the focus did not reach Close";
            continue;
        }
        const auto lastIsTheStep = [&] {
            const std::vector<Spoken> spoken = heard.toldSince(before);
            const std::size_t after = step.then.isEmpty() ? 0 : 1;
            if (spoken.size() <= after) return false;
            const Spoken& last = spoken[spoken.size() - 1 - after];
            return last.text == step.text && (step.roles.isEmpty() || step.roles.contains(last.role)) &&
                   (step.then.isEmpty() || spoken.back().text == step.then);
        };
        // Heard once all that the process sent for the key has arrived (the engine tells the page's
        // changes as its renderer makes them).
        const bool told = zelvo::test::waitFor([&] { return heard.caughtUpWith(window) && lastIsTheStep(); });
        EXPECT_TRUE(told) << "after " << step.keys << ", '" << step.text.toStdString() << "' "
                          << (step.then.isEmpty() ? "" : "then '" + step.then.toStdString() + "' ")
                          << "is not the last thing told:\n"
                          << describe(heard.toldSince(before)) << "of all that was heard:\n"
                          << describe(heard.since(before));
        if (!step.once && step.then.isEmpty()) continue;
        const QString toldOnce = step.then.isEmpty() ? step.text : step.then;
        const std::vector<Spoken> spoken = heard.toldSince(before);
        EXPECT_EQ(std::count_if(spoken.begin(), spoken.end(), [&](const Spoken& event) { return event.text == toldOnce; }), 1)
            << describe(spoken);
    }
    window.close();
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !sale.results->empty(); }));
}

// The challenge with the bank's terms below its form: 5,000 paragraphs, about as many more nodes.
std::string challengeWithLongTerms() {
    std::string terms = "<div>";
    for (int paragraph = 1; paragraph <= 5'000; ++paragraph) {
        terms += "<p>Term " + std::to_string(paragraph) + " of the bank's conditions, read before the code is sent.</p>\n";
    }
    std::string page = kChallengePage;
    return page.insert(page.find("</body>"), terms + "</div>");
}

// On a page of thousands of nodes the keys' way into the page and F6 out to the sheet are told as
// soon as on a small page: what a screen reader tells anew with the field as the keys come in, with
// the F6 notice they bring and with Close after F6 holds no word of the page, and it asks about as
// many nodes for it (none: it tells no dialog anew). Before, the page's nodes walked up to the
// window past the sheet, and the notice was in the sheet: Orca 43 told the sheet anew with the
// notice and at each F6, gathering its words from every node below it, the page's included
// (seconds on such a page, and the page's "Send the code by" among the sheet's words).
TEST(ScreenReader, TellsTheSheetByItsOwnWordsWhateverThePageHolds) {
    const QString field = QStringLiteral("One-time code");
    const QString wayOut = QStringLiteral("Press F6 to leave the page.");
    const QString close = QStringLiteral("Close");
    // What is told anew with the field, the notice and Close, and how many nodes were asked for it.
    std::vector<QStringList> toldOnEachPage;
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "a page of about 5,000 nodes" : "a small page");
        ChallengeSale sale(large ? challengeWithLongTerms() : kChallengePage);
        QQuickWindow& window = sale.window;
        ASSERT_TRUE(sale.shownForTheKeys());
        HeardAsItComes heard;
        ASSERT_TRUE(heard.caughtUpWith(window)) << "nothing is heard from this process over AT-SPI";
        sale.present();
        ASSERT_TRUE(zelvo::test::driveFlowUntil(window, [&] { return loadedPage(window, QStringLiteral("Issuer check")) != nullptr; }))
            << "the issuer's page never showed";
        QQuickItem* closeButton = zelvo::test::findShownItem(zelvo::test::flowContainer(window), QStringLiteral("closeButton"));
        ASSERT_NE(closeButton, nullptr);
        // The large page may take seconds to answer the keys' arrival on a busy machine, and would
        // then be told as not responding.
        const mobileSDK_UI::test::PatientKeys patient(*loadedPage(window, QStringLiteral("Issuer check")));
        // From the screen's title, where the keys are as it arrives, to Close, and into the page.
        press(window, Qt::Key_Tab);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return closeButton->hasActiveFocus(); })) << "Tab did not reach Close";
        const std::size_t entering = heard.count();
        press(window, Qt::Key_Tab);
        const auto heardLast = [&](std::size_t from, const QString& name) { return heard.lastFocusIs(window, from, name); };
        ASSERT_TRUE(heardLast(entering, field)) << describe(heard.since(entering));
        const std::vector<Spoken> sinceEntering = heard.since(entering);
        ASSERT_TRUE(std::any_of(sinceEntering.begin(), sinceEntering.end(),
                                [&](const Spoken& event) { return event.kind == QStringLiteral("announcement") && event.text == wayOut; }))
            << "the way out was not told:\n" << describe(sinceEntering);
        QStringList told{heard.ask(QStringLiteral("told-with"), field).join(u'|'), heard.ask(QStringLiteral("told-with"), wayOut).join(u'|')};
        const std::size_t leaving = heard.count();
        press(window, Qt::Key_F6);
        ASSERT_TRUE(zelvo::test::waitFor([&] { return closeButton->hasActiveFocus(); })) << "F6 did not leave the page";
        ASSERT_TRUE(heardLast(leaving, close)) << describe(heard.since(leaving));
        told << heard.ask(QStringLiteral("told-with"), close).join(u'|');
        for (const QString& answer : told) {
            EXPECT_TRUE(answer.startsWith(QStringLiteral("answered|"))) << answer.toStdString();
            EXPECT_FALSE(answer.contains(QStringLiteral("Send the code by"))) << answer.toStdString();
        }
        toldOnEachPage.push_back(told);
        window.close();
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !sale.results->empty(); }));
    }
    ASSERT_EQ(toldOnEachPage.size(), 2U);
    EXPECT_EQ(toldOnEachPage[1].join(u'\n').toStdString(), toldOnEachPage[0].join(u'\n').toStdString())
        << "told with the field, the notice and Close, and the nodes asked for it, on the large page and on the small one";
}

// The challenge whose code field the page focuses itself: as it loads (`autofocus`), or a moment
// after it has loaded.
std::string challengeFocusingItsField(bool asItLoads) {
    std::string page = kChallengePage;
    const std::string field = R"(<input name="code">)";
    if (asItLoads) return page.replace(page.find(field), field.size(), R"(<input name="code" autofocus>)");
    const std::string script = R"(<script>
addEventListener("load", () => setTimeout(() => document.querySelector("input[name=code]").focus(), 1000));
</script>)";
    return page.insert(page.find("</body>"), script);
}

// What has the keys, as they move: "page" for the web page, else the item's name.
__attribute__((no_sanitize("vptr"))) QString keysAt(const QQuickWindow& window) {
    QQuickItem* focused = window.activeFocusItem();
    if (!focused) return {};
    return platform::webPageOf(focused) ? QStringLiteral("page") : focused->objectName();
}

// The bank's page focuses its code field itself, as it arrives or later. While the keys still rest
// on the screen's title, which had them as the screen arrived (its name is what is heard first),
// they go there, and the field is heard once, last. A customer who went on to Close before the
// page focused its field keeps the keys there; Tab then leads into the page, where the field is
// what is heard last.
TEST(ScreenReader, HearsTheFieldTheBanksPageFocusedItself) {
    enum class Focus { AsItLoads, Later, LaterWithTheCustomerOnClose };
    for (const Focus focus : {Focus::AsItLoads, Focus::Later, Focus::LaterWithTheCustomerOnClose}) {
        SCOPED_TRACE(focus == Focus::AsItLoads ? "as it loads" : focus == Focus::Later ? "after its load" : "after its load, on Close");
        ChallengeSale sale(focus == Focus::LaterWithTheCustomerOnClose ? kChallengePage
                                                                       : challengeFocusingItsField(focus == Focus::AsItLoads));
        QQuickWindow& window = sale.window;
        ASSERT_TRUE(sale.shownForTheKeys());
        HeardAsItComes heard;
        ASSERT_TRUE(heard.caughtUpWith(window)) << "nothing is heard from this process over AT-SPI";
        QStringList keys;
        QObject::connect(&window, &QQuickWindow::activeFocusItemChanged, [&] {
            const QString at = keysAt(window);
            if (!at.isEmpty() && (keys.isEmpty() || keys.back() != at)) keys.push_back(at);
        });
        sale.present();
        ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::ThreeDSecurePage));
        const std::size_t arrival = heard.count();
        // Whether the field is the last focus heard since `from`, once the engine's notices, which
        // its renderer sends as it goes, have all come (a stale one may still follow the field's).
        const auto fieldIsHeardLast = [&](std::size_t from) {
            const auto last = [&] {
                const std::vector<Spoken> spoken = focusesSpoken(heard.since(from));
                return heard.caughtUpWith(window) && !spoken.empty() && spoken.back().text == QStringLiteral("One-time code");
            };
            if (!zelvo::test::waitFor(last)) return false;
            QTest::qWait(500);
            return last();
        };
        if (focus != Focus::LaterWithTheCustomerOnClose) {
            ASSERT_TRUE(zelvo::test::waitFor([&] { return keys.endsWith(QStringLiteral("page")); }))
                << "the keys never went into the page: " << keys.join(u' ').toStdString();
            EXPECT_TRUE(fieldIsHeardLast(arrival)) << describe(heard.since(arrival));
            EXPECT_EQ(keys.mid(keys.size() - 2), (QStringList{QStringLiteral("title"), QStringLiteral("page")}));
            const std::vector<Spoken> spoken = focusesSpoken(heard.since(arrival));
            EXPECT_EQ(std::count_if(spoken.begin(), spoken.end(),
                                    [](const Spoken& event) { return event.text == QStringLiteral("One-time code"); }),
                      1)
                << describe(heard.since(arrival));
        } else {
            QQuickItem* close = nullptr;
            ASSERT_TRUE(zelvo::test::waitFor(
                [&] {
                    close = zelvo::test::findShownItem(zelvo::test::flowContainer(window), QStringLiteral("closeButton"));
                    return close && keysAt(window) == QStringLiteral("title");
                }));
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
            ASSERT_TRUE(zelvo::test::waitFor([&] { return close->hasActiveFocus(); }));
            // Once loaded, the page focuses its field by a script of its own: the engine names the
            // field, while the keys stay on Close.
            QQuickItem* page = nullptr;
            ASSERT_TRUE(zelvo::test::waitFor([&] { return (page = loadedPage(window, QStringLiteral("Issuer check"))) != nullptr; }));
            ASSERT_TRUE(QMetaObject::invokeMethod(
                page, "runJavaScript", Q_ARG(QString, QStringLiteral("document.querySelector('input[name=code]').focus()"))));
            ASSERT_TRUE(fieldIsHeardLast(arrival)) << "the page never focused its field:\n" << describe(heard.since(arrival));
            EXPECT_TRUE(close->hasActiveFocus()) << "Close lost the keys: " << keys.join(u' ').toStdString();
            const std::size_t before = heard.count();
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
            EXPECT_TRUE(fieldIsHeardLast(before))
                << "after Tab from Close into the page, the field is not the last thing heard:\n" << describe(heard.since(before));
        }
        window.close();
        ASSERT_TRUE(zelvo::test::waitFor([&] { return !sale.results->empty(); }));
    }
}

// The frictionless page works behind the spinner without the customer: a screen reader reaches
// nothing of it either, neither its document nor what it says, while the screen around it is read
// (its name, Close). The page has loaded and runs all the while.
TEST(ScreenReader, ReachesNothingOfTheFrictionlessPageBehindTheSpinner) {
    using namespace tazu::test::scripted;
    using tazu::test::ScriptedReply;
    // The frictionless step, then the outcome once the test has read what it needs.
    auto outcome = std::make_shared<tazu::test::LaterReply>();
    std::atomic<int> statusRequests{0};
    tazu::test::ScriptedProvider provider;
    provider.server.on(kMethodImagePath, ScriptedReply::html(""));
    provider.server.on(kStatus, [&, step = frictionlessAnswer(methodUrl(MethodPage::Loading))](
                                    const tazu::test::RecordedRequest&) {
        return ++statusRequests == 1 ? ScriptedReply::json(step) : ScriptedReply::waitFor(outcome);
    });
    auto results = std::make_shared<std::vector<PaymentResult>>();
    // The time-out notification's wait is held: it would withdraw a page not fetched by then.
    ZelvoSDK sdk(zelvo::test::patientProviderInteractor(provider.server.transportOptions(),
                                                        {tazu::core::PaymentStatusInteractorImpl::kNotifyDelay}));
    QQuickWindow window;
    ASSERT_TRUE(zelvo::test::screenReaderKnown());
    window.resize(390, 844);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, zelvo::test::kEventBoundMs));
    sdk.presentPayment(&window, zelvo::test::providerOptions(),
                       [results](const PaymentResult& result) { results->push_back(result); });
    ASSERT_TRUE(zelvo::test::driveFlowUntil(
        window, [&] { return loadedPage(window, QStringLiteral("shown")) != nullptr; }, zelvo::test::kEventBoundMs))
        << "the frictionless page never loaded";

    const auto reachesThePage = [](const std::vector<AccessibleNode>& nodes) {
        return std::any_of(nodes.begin(), nodes.end(), [](const AccessibleNode& node) {
            return node.role == QStringLiteral("document web") ||
                   node.name.contains(QString::fromStdString(kMethodPageText)) ||
                   node.name == QStringLiteral("One-time code");
        });
    };
    const auto readsTheScreen = [](const std::vector<AccessibleNode>& nodes) {
        return has(nodes, {QStringLiteral("heading")}, QStringLiteral("Verification by your bank")) &&
               has(nodes, {QStringLiteral("push button")}, QStringLiteral("Close"));
    };
    // The engine builds a page's tree some time after the page loaded: the tree is read again
    // and again, as a screen reader would while the spinner turns.
    std::vector<AccessibleNode> nodes;
    for (int read = 0; read < 10 && !reachesThePage(nodes); ++read) {
        nodes = treeOnce(readsTheScreen);
        ASSERT_TRUE(readsTheScreen(nodes)) << "the screen is not read:\n" << describe(nodes);
        QTest::qWait(1'000);
    }
    EXPECT_FALSE(reachesThePage(nodes)) << "the hidden page is read:\n" << describe(nodes);

    outcome->give(ScriptedReply::json(statusAnswer("success")));
    ASSERT_TRUE(zelvo::test::driveFlowUntil(window, SDKScreen::SuccessResult, zelvo::test::kEventBoundMs));
    window.close();
    ASSERT_TRUE(zelvo::test::waitFor([&] { return !results->empty(); }, zelvo::test::kEventBoundMs));
}

// A host whose window is made in C++ has its items read with their names whatever came first: the
// SDK object, the window, or the process's learning that a screen reader runs. Each order in a
// process of its own, as Qt Quick looks the `Accessible` type up once per process; the SDK has
// Qt Quick's types known before the screen reader meets an item, also when the reader starts
// after the SDK was made.
TEST(ScreenReader, ReadsTheItemsOfAWindowMadeInCppWhateverTheHostDidFirst) {
    for (const char* order : {"sdk-window-reader", "window-sdk-reader", "reader-sdk-window"}) {
        SCOPED_TRACE(order);
        // Longer than the host waits for its window and the screen reader.
        EXPECT_TRUE(zelvo::test::hostEndsWithZero(QStringLiteral(ZELVO_SCREEN_READER_HOST),
                                                  QStringList{QString::fromLatin1(order)},
                                                  3 * zelvo::test::kEventBoundMs));
    }
}

// How what `below` (a host's handler below another) was given differs from what `above` was: it
// is to be given every event once, of the same kind, those of the application's own objects as
// they were given above, in order but for a page's caret moves, which the SDK's handler passes on
// after their field's focus. Empty when it does not differ.
std::string differences(const std::vector<HandledEvent>& above, const std::vector<HandledEvent>& below) {
    if (above.size() != below.size()) {
        return std::to_string(above.size()) + " events given to the handler above, " + std::to_string(below.size()) +
               " to the one below";
    }
    const auto inOrder = [](const std::vector<HandledEvent>& events) {
        std::vector<HandledEvent> kept;
        std::copy_if(events.begin(), events.end(), std::back_inserter(kept),
                     [](const HandledEvent& event) { return !(event.ofAPlainObject && event.type == QAccessible::TextCaretMoved); });
        return kept;
    };
    const std::vector<HandledEvent> aboveInOrder = inOrder(above);
    const std::vector<HandledEvent> belowInOrder = inOrder(below);
    if (aboveInOrder.size() != belowInOrder.size()) return "the page's caret moves differ in number above and below";
    for (std::size_t at = 0; at < aboveInOrder.size(); ++at) {
        if (aboveInOrder[at].type != belowInOrder[at].type) {
            return "event " + std::to_string(at) + ": " + qAccessibleEventString(aboveInOrder[at].type) + " above, " +
                   qAccessibleEventString(belowInOrder[at].type) + " below";
        }
        if (!aboveInOrder[at].ofAPlainObject && aboveInOrder[at].event != belowInOrder[at].event) {
            return "event " + std::to_string(at) + " (" + qAccessibleEventString(aboveInOrder[at].type) +
                   ", of the application's own) was not passed on as it was given";
        }
    }
    return {};
}

// The bank's code field, holding "12345", is read whole by a screen reader that reads a text run by
// run, as Orca does, where the keys come back to it: by Shift+Tab from the list, and by F6 out to
// the sheet and F6 back; and by one that starts while the keys are in it. Before, the engine
// answered every run as an empty one at the offset asked, and Orca read "1234". The same where the
// host has accessibility handlers of its own, one installed before the flow and one while the page
// shows: each is given every event, the application's own as they were, and after the page the
// host's handler is the one in place. The same where the host installs its one handler again while
// the page shows, keeping the SDK's as its next: it is given each event once (before, the two
// handed each event to each other until the process crashed). The word at the field's end is
// answered (Qt's default answer, which the engine gives, never ends).
TEST(ScreenReader, ReadsTheBanksFieldWholeWhereTheKeysComeBackToIt) {
    using Before = HostsHandler<0>;
    using During = HostsHandler<1>;
    const QString field = QStringLiteral("One-time code");
    enum class Hosts { None, BeforeAndDuring, InstalledAgain };
    for (const Hosts hosts : {Hosts::None, Hosts::BeforeAndDuring, Hosts::InstalledAgain}) {
        SCOPED_TRACE(hosts == Hosts::None              ? "no handler of the host's"
                     : hosts == Hosts::BeforeAndDuring ? "the host's handlers installed before the flow and while the page shows"
                                                       : "the host's handler installed before the flow and again while the page shows");
        const bool hostsHandlers = hosts != Hosts::None;
        std::optional<Before> installedBefore;
        std::optional<During> installedDuring;
        if (hostsHandlers) installedBefore.emplace();
        QPointer<QQuickItem> page;
        std::size_t handledBeforeDuring = 0;
        {
            ChallengeSale sale;
            QQuickWindow& window = sale.window;
            ASSERT_TRUE(sale.shownForTheKeys());
            HeardAsItComes heard;
            ASSERT_TRUE(heard.caughtUpWith(window)) << "nothing is heard from this process over AT-SPI";
            QQuickItem* close = nullptr;
            ASSERT_NO_FATAL_FAILURE(presentWithTheKeysOnClose(sale, heard, close));
            page = shownWebPage(zelvo::test::flowContainer(window));
            // While the page shows, a handler of the SDK's is in place over the host's.
            ASSERT_NE(handlerInPlace(), hostsHandlers ? &Before::handle : nullptr);
            if (hosts == Hosts::BeforeAndDuring) {
                installedDuring.emplace();
                handledBeforeDuring = Before::handled.size();
            }
            if (hosts == Hosts::InstalledAgain) installedBefore->installAgain();
            const auto heardLast = [&](std::size_t from, const QString& name) { return heard.lastFocusIs(window, from, name); };
            std::size_t heardBefore = heard.count();
            press(window, Qt::Key_Tab);
            ASSERT_TRUE(heardLast(heardBefore, field)) << "Tab from Close did not lead to the field:\n"
                                                       << describe(heard.since(heardBefore));
            for (const char digit : std::string("12345")) QTest::keyClick(QGuiApplication::focusWindow(), digit);
            QStringList text;
            ASSERT_TRUE(zelvo::test::waitFor([&] {
                text = heard.ask(QStringLiteral("text"), field);
                return text.value(1) == QStringLiteral("12345");
            })) << "the field does not hold what was typed: " << text.join(u' ').toStdString();
            // A screen reader started now finds the field focused by walking down to it, and reads
            // it whole too (before, it met the engine's own node there, and read "1234").
            EXPECT_EQ(heard.ask(QStringLiteral("focused-text"), {}).join(u'|').toStdString(), "answered|One-time code|12345|12345")
                << "answered, the focused node's name, its whole text, what is read run by run";

            // Each way back to the field: the keys in turn, each with what is heard last after it
            // (a list is followed by its choice; nothing: the keys leave the page for Close).
            struct Key {
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
                QString heardLast;
            };
            struct WayBack {
                const char* keys;
                std::vector<Key> presses;
            };
            const WayBack waysBack[] = {
                {"Tab onto the list, Shift+Tab back",
                 {{Qt::Key_Tab, Qt::NoModifier, QStringLiteral("Text message")}, {Qt::Key_Backtab, Qt::ShiftModifier, field}}},
                {"F6 out to the sheet, F6 back", {{Qt::Key_F6, Qt::NoModifier, {}}, {Qt::Key_F6, Qt::NoModifier, field}}},
            };
            for (const WayBack& way : waysBack) {
                SCOPED_TRACE(way.keys);
                for (const Key& key : way.presses) {
                    heardBefore = heard.count();
                    press(window, key.key, key.modifiers);
                    if (key.heardLast.isEmpty()) {
                        ASSERT_TRUE(zelvo::test::waitFor([&] { return close->hasActiveFocus(); })) << "the keys did not leave the page";
                        continue;
                    }
                    ASSERT_TRUE(heardLast(heardBefore, key.heardLast)) << "'" << key.heardLast.toStdString()
                                                                       << "' is not the last thing heard:\n"
                                                                       << describe(heard.since(heardBefore));
                }
                ASSERT_EQ(heard.ask(QStringLiteral("text"), field).join(u'|').toStdString(), "answered|12345|12345")
                    << "answered, the whole text, what is read run by run";
                // Up to the page's document, each knows where it stands in its parent, so that
                // the screen reader takes none of them for gone.
                const QStringList ancestry = heard.ask(QStringLiteral("ancestry"), field);
                ASSERT_EQ(ancestry.value(0), QStringLiteral("answered"));
                const QStringList chain = ancestry.value(1).split(QStringLiteral(" < "));
                const auto document = std::find_if(chain.begin(), chain.end(),
                                                   [](const QString& node) { return node.startsWith(QStringLiteral("document web:")); });
                ASSERT_NE(document, chain.end()) << ancestry.value(1).toStdString();
                EXPECT_TRUE(std::none_of(chain.begin(), document + 1, [](const QString& node) { return node.endsWith(QStringLiteral(":-1")); }))
                    << ancestry.value(1).toStdString();
            }
            EXPECT_EQ(heard.ask(QStringLiteral("word-at-end"), field).join(u'|').toStdString(), "answered|''|5|5")
                << "answered, the word, its start and end";
            window.close();
            ASSERT_TRUE(zelvo::test::waitFor([&] { return !sale.results->empty(); }));
        }
        ASSERT_TRUE(zelvo::test::waitFor([&] { return page.isNull(); })) << "the page stayed after its flow";
        if (!hostsHandlers) {
            EXPECT_EQ(handlerInPlace(), nullptr) << "a handler stayed in place";
            continue;
        }
        EXPECT_EQ(Before::givenAgain, 0) << "events came round to the host's handler";
        EXPECT_TRUE(std::any_of(Before::handled.begin(), Before::handled.end(),
                                [](const HandledEvent& event) { return event.ofAPlainObject && event.type == QAccessible::Focus; }))
            << "no focus of the page's reached the host's first handler";
        if (hosts == Hosts::InstalledAgain) {
            // Its handler stays in place after the page, and taken out it leaves none.
            EXPECT_EQ(handlerInPlace(), &Before::handle);
            installedBefore->remove();
            QQuickWindow marked;
            QAccessibleEvent mark(&marked, QAccessible::NameChanged);
            const std::size_t handled = Before::handled.size();
            QAccessible::updateAccessibility(&mark);
            EXPECT_EQ(handlerInPlace(), nullptr);
            EXPECT_EQ(Before::handled.size(), handled) << "the handler taken out was still given events";
            EXPECT_EQ(Before::givenAgain, 0);
            continue;
        }
        EXPECT_EQ(During::givenAgain, 0) << "events came round to the host's second handler";
        // The page has gone: the handler installed while it showed stays in place, and the one
        // below it was given all that it was.
        EXPECT_EQ(handlerInPlace(), &During::handle);
        EXPECT_EQ(differences(During::handled, {Before::handled.begin() + static_cast<std::ptrdiff_t>(handledBeforeDuring),
                                                Before::handled.end()}),
                  "");
        // The host takes its second handler out, putting back the one it found: once an event
        // has passed, the host's first handler is in place, given that event too.
        installedDuring->remove();
        QQuickWindow marked;
        QAccessibleEvent mark(&marked, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&mark);
        EXPECT_EQ(handlerInPlace(), &Before::handle);
        ASSERT_FALSE(Before::handled.empty());
        EXPECT_EQ(Before::handled.back().event, &mark);
        installedBefore->remove();
        EXPECT_EQ(handlerInPlace(), nullptr);
    }
}

}  // namespace
}  // namespace zelvoSDK::test
