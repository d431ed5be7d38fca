// Whole payment flows driven by the keyboard alone, over a host window with controls of its
// own: the flow keeps every key while it is shown, and gives the focus back when it ends.
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QCoreApplication>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include "TazuCore/TAZUCoreSessionConfig.h"
#include "demo/SampleCustomer.h"
#include "mobileSDK_UI/root/RootIntent.h"
#include "tests/flow/FlowTestSupport.h"

namespace zelvoSDK::test {
namespace {

namespace core = tazu::core;
using mobileSDK_UI::SDKScreen;

// A shop's own controls, as the demo's window has them: fields, a check box, a Pay button and a
// shortcut on Escape.
constexpr char kHostQml[] = R"(
import QtQuick
import QtQuick.Controls
Column {
    property int payPresses: 0
    property int escapes: 0
    TextField { objectName: "hostAmount"; width: 200; text: "25.50" }
    TextField { objectName: "hostCurrency"; width: 200; text: "EUR" }
    CheckBox { objectName: "hostCheck"; text: "Recurring"; Accessible.name: text }
    Button { objectName: "hostPay"; text: "Pay"; Accessible.name: text; onClicked: parent.payPresses++ }
    Shortcut { sequence: "Escape"; onActivated: parent.escapes++ }
}
)";

// What the host's controls show; any key that reached them changes it.
struct HostState {
    QString amount;
    QString currency;
    bool checked = false;
    int payPresses = 0;
    int escapes = 0;
    bool operator==(const HostState&) const = default;
};

void PrintTo(const HostState& state, std::ostream* out) {
    *out << state.amount.toStdString() << " " << state.currency.toStdString() << " checked=" << state.checked
         << " pay=" << state.payPresses << " escapes=" << state.escapes;
}

// A bound for a whole flow on a busy machine, not a measure of it.
constexpr int kWholeFlowMs = 120'000;

class KeyboardFlow : public PresentedFlow {
protected:
    void SetUp() override {
        PresentedFlow::SetUp();
        QQmlComponent component(&engine);
        component.setData(kHostQml, QUrl());
        host.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(host) << component.errorString().toStdString();
        host->setParentItem(window.contentItem());
        hostField()->forceActiveFocus();
        ASSERT_EQ(window.activeFocusItem(), hostField());
        before = hostState();
    }
    void TearDown() override {
        PresentedFlow::TearDown();
        host.reset();
    }

    static std::shared_ptr<SDKInteractor> interactor() {
        return std::make_shared<SDKInteractor>(core::TAZUCoreSessionConfig::release("api.test", "ws.test"),
                                               fastFlowSettings());
    }

    QQuickItem* hostField() const { return host->findChild<QQuickItem*>(QStringLiteral("hostAmount")); }
    HostState hostState() const {
        return {hostField()->property("text").toString(),
                host->findChild<QQuickItem*>(QStringLiteral("hostCurrency"))->property("text").toString(),
                host->findChild<QQuickItem*>(QStringLiteral("hostCheck"))->property("checked").toBool(),
                host->property("payPresses").toInt(), host->property("escapes").toInt()};
    }

    QQuickItem* focused() const { return window.activeFocusItem(); }
    // The name of the control that has the focus: the input's field, or the control itself.
    QString focusedName() const {
        if (QQuickItem* field = focusedField()) return field->objectName();
        for (QQuickItem* item = focused(); item; item = item->parentItem()) {
            if (!item->objectName().isEmpty() && item->objectName() != QLatin1String("textInput")) {
                return item->objectName();
            }
        }
        return {};
    }
    // The field whose input has the focus, or null.
    QQuickItem* focusedField() const {
        if (!focused() || !focused()->inherits("QQuickTextInput")) return nullptr;
        for (QQuickItem* item = focused(); item; item = item->parentItem()) {
            if (!item->objectName().isEmpty() && item->property("field").isValid()) return item;
        }
        return nullptr;
    }
    // The screen of the flow's state is shown and has the focus (not the one it replaces).
    bool focusIsOnTheShownScreen() const {
        auto* loader = container() ? container()->findChild<QQuickItem*>(QStringLiteral("screen")) : nullptr;
        if (!loader || loader->property("shownScreen").toString().toStdString() != mobileSDK_UI::name(screen())) {
            return false;
        }
        auto* shown = loader->property("item").value<QQuickItem*>();
        for (QQuickItem* item = focused(); item; item = item->parentItem()) {
            if (item == shown) return true;
        }
        return false;
    }
    // A screen that took another's place ignores Escape and Return for a moment.
    bool screenTakesKeys() const {
        std::function<QQuickItem*(QQuickItem*)> navigationBelow = [&](QQuickItem* item) -> QQuickItem* {
            if (item == nullptr) return nullptr;
            if (auto* navigation = item->property("navigation").value<QQuickItem*>()) return navigation;
            for (QQuickItem* child : item->childItems()) {
                if (QQuickItem* found = navigationBelow(child)) return found;
            }
            return nullptr;
        };
        QQuickItem* navigation = navigationBelow(container());
        return navigation != nullptr && navigation->property("takesPresses").toBool();
    }
    bool focusIsInTheFlow() const {
        QQuickItem* item = focused();
        for (; item; item = item->parentItem()) {
            if (item == container() || item->inherits("QQuickPopupItem")) return true;
        }
        return false;
    }

    // The sheet the flow is shown in, as assistive technology meets it.
    QAccessibleInterface* sheetNode() const {
        auto* sheet = container() ? container()->findChild<QQuickItem*>(QStringLiteral("sheet")) : nullptr;
        return sheet ? QAccessible::queryAccessibleInterface(sheet) : nullptr;
    }
    void expectTheSheetIsAModalDialogNamed(const QString& title) const {
        QAccessibleInterface* dialog = sheetNode();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->role(), QAccessible::Dialog);
        EXPECT_TRUE(dialog->state().modal);
        EXPECT_FALSE(dialog->state().invisible);
        EXPECT_EQ(dialog->text(QAccessible::Name), title);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&window, key, modifiers);
    }
    void typeKeys(const QString& text) {
        for (const QChar character : text) QTest::keyClick(&window, character.toLatin1());
    }
    // Presses Tab until the focused control is named `name`; false after a whole round.
    bool tabTo(const QString& name, const std::function<bool(QQuickItem&)>& also = {}) {
        for (int presses = 0; presses < 40; ++presses) {
            QQuickItem* named = focused();
            while (named && named->objectName() != name) named = named->parentItem();
            if (named && (!also || also(*named))) return true;
            press(Qt::Key_Tab);
        }
        return false;
    }

    // Types into the focused input and each one Return moves to, until Return leaves the
    // inputs (it pressed the form's main button).
    void fillByKeys() {
        for (int fields = 0; fields < 12; ++fields) {
            QQuickItem* field = focusedField();
            if (!field) return;
            const QString name = field->objectName();
            QString value = QString::fromStdString(zelvo::demo::sampleValueFor(name.toStdString()));
            if (name == QLatin1String("cardNumber")) value = QStringLiteral("4111111111111111");
            if (name == QLatin1String("cardHolder")) value = QStringLiteral("ALEX MORGAN");
            if (name == QLatin1String("expiry")) value = QStringLiteral("1230");
            if (name == QLatin1String("cvv")) value = QStringLiteral("123");
            typeKeys(value);
            press(Qt::Key_Return);
            QCoreApplication::processEvents();
            if (focusedField() == field) {
                std::string fields;
                for (auto* item : container()->findChildren<QQuickItem*>()) {
                    if (!item->inherits("QQuickTextInput")) continue;
                    fields += item->property("text").toString().toStdString() + (item->isVisible() ? "; " : " (hidden); ");
                }
                if (auto* pay = zelvo::test::findShownItem(container(), QStringLiteral("payButton")))
                    fields += pay->property("disabled").toBool() ? "pay disabled" : "pay enabled";
                ADD_FAILURE() << "Return stayed in " << name.toStdString() << " on " << describeShown() << ": " << fields;
                return;
            }
        }
    }

    // The shown alert of the flow, once it has opened.
    QObject* openedAlert() {
        QObject* alert = nullptr;
        // The dialog is made when the flow first wants an alert.
        const bool opened = waitFor([&] {
            alert = container() ? container()->findChild<QObject*>(QStringLiteral("alert")) : nullptr;
            return alert && alert->property("opened").toBool();
        });
        return opened ? alert : nullptr;
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickItem> host;
    HostState before;
};

bool opensTheNewCard(QQuickItem& header) {
    for (QQuickItem* item = &header; item; item = item->parentItem()) {
        if (!item->objectName().startsWith(QLatin1String("row_"))) continue;
        QVariant entry = item->property("model");
        if (entry.canConvert<QJSValue>()) entry = entry.value<QJSValue>().toVariant();
        const QObject* values = entry.value<QObject*>();
        return values && values->property("content") == QLatin1String("newCard");
    }
    return false;
}

TEST_F(KeyboardFlow, ANewCardPaymentByKeysAloneEndsWithItsPaymentAndTheHostUntouched) {
    ZelvoSDK sdk(interactor());
    Results results;
    sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), results.completion());

    bool paid = false;
    SDKScreen answered = SDKScreen::None;
    ASSERT_TRUE(waitFor([&] {
        const SDKScreen now = screen();
        if (now == SDKScreen::SuccessResult || now == SDKScreen::None) return true;
        if (rootViewModel()->state().isLoading || !focusIsInTheFlow()) return false;
        if (now == SDKScreen::PaymentMethods && !paid && focusedField()) {
            paid = true;
            // The first saved card is open with its code focused; the card row opens by Space, and
            // its first input is the next Tab stop.
            EXPECT_TRUE(tabTo(QStringLiteral("cellHeader"), opensTheNewCard)) << focusedName().toStdString();
            press(Qt::Key_Space);
            press(Qt::Key_Tab);
            EXPECT_EQ(focusedName(), QStringLiteral("cardNumber"));
            // The save-card box is a Tab stop that Space ticks.
            if (tabTo(QStringLiteral("saveCardBox"))) {
                press(Qt::Key_Space);
                EXPECT_TRUE(focused()->property("checked").toBool());
            }
            EXPECT_TRUE(tabTo(QStringLiteral("cardNumber")));
            fillByKeys();
        } else if ((now == SDKScreen::CustomerFields || now == SDKScreen::ClarificationFields) && answered != now &&
                   focusedField()) {
            answered = now;
            fillByKeys();
        }
        return false;
    }, kWholeFlowMs)) << describeShown();
    ASSERT_EQ(screen(), SDKScreen::SuccessResult) << describeShown();
    EXPECT_EQ(answered, SDKScreen::ClarificationFields);

    // The result has no input: its title has the focus, so a screen reader reads it.
    ASSERT_TRUE(waitFor([&] { return focusedName() == QLatin1String("title"); })) << focusedName().toStdString();
    // The dialog is renamed as each screen shows.
    ASSERT_TRUE(waitFor([&] {
        QAccessibleInterface* dialog = sheetNode();
        return dialog && dialog->text(QAccessible::Name) == QLatin1String("Payment successful");
    }));
    expectTheSheetIsAModalDialogNamed(QStringLiteral("Payment successful"));
    ASSERT_TRUE(tabTo(QStringLiteral("doneButton")));
    press(Qt::Key_Return);
    expectEndedOnceWithPayment(results, PaymentStatus::Success);

    EXPECT_EQ(hostState(), before);
    EXPECT_EQ(focused(), hostField()) << "the focus went back to the host's field";
}

// The names of the window's accessible tree, as a screen reader walks it, with their roles.
std::vector<std::pair<QAccessible::Role, QString>> accessibleNodes(QQuickWindow& window) {
    std::vector<std::pair<QAccessible::Role, QString>> nodes;
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
        if (node == nullptr || depth > 64) return;
        nodes.emplace_back(node->role(), node->text(QAccessible::Name));
        for (int index = 0; index < node->childCount(); ++index) walk(node->child(index), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(&window), 0);
    return nodes;
}

bool offers(QQuickWindow& window, QAccessible::Role role, const QString& name) {
    const auto nodes = accessibleNodes(window);
    return std::any_of(nodes.begin(), nodes.end(), [&](const auto& node) {
        return node.first == role && (name.isEmpty() ? !node.second.isEmpty() : node.second == name);
    });
}

// While the flow shows, a screen reader meets a modal dialog named by the shown screen, holding
// the screen's controls, and none of the host's controls behind it; they come back when the flow
// ends.
TEST_F(KeyboardFlow, TheHostsControlsAreLeftToTheFlowsDialogWhileItShows) {
    ASSERT_TRUE(offers(window, QAccessible::Button, QStringLiteral("Pay")));
    ASSERT_TRUE(offers(window, QAccessible::CheckBox, QStringLiteral("Recurring")));
    ZelvoSDK sdk(interactor());
    Results results;
    sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), results.completion());
    ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::PaymentMethods && focusIsOnTheShownScreen(); }))
        << describeShown();
    ASSERT_TRUE(waitFor([&] { return offers(window, QAccessible::Dialog, QString()); })) << "the sheet is a named dialog";
    expectTheSheetIsAModalDialogNamed(QStringLiteral("Payment Methods"));
    // The screen's controls are the dialog's, and say so as a screen reader walks up from them.
    QAccessibleInterface* dialog = sheetNode();
    ASSERT_NE(dialog, nullptr);
    std::vector<QAccessibleInterface*> children;
    for (int index = 0; index < dialog->childCount(); ++index) children.push_back(dialog->child(index));
    const auto child = [&](QAccessible::Role role, const QString& name) -> QAccessibleInterface* {
        const auto found = std::find_if(children.begin(), children.end(), [&](QAccessibleInterface* node) {
            return node != nullptr && node->role() == role && node->text(QAccessible::Name) == name;
        });
        return found == children.end() ? nullptr : *found;
    };
    QAccessibleInterface* firstField = QAccessible::queryAccessibleInterface(focused());
    ASSERT_NE(firstField, nullptr);
    EXPECT_EQ(firstField->role(), QAccessible::EditableText);
    for (QAccessibleInterface* control : {child(QAccessible::Button, QStringLiteral("Close")), firstField}) {
        ASSERT_NE(control, nullptr) << "a control of the screen is not the dialog's";
        SCOPED_TRACE(control->text(QAccessible::Name).toStdString());
        EXPECT_NE(std::find(children.begin(), children.end(), control), children.end());
        EXPECT_EQ(control->parent(), dialog);
        EXPECT_EQ(children.at(static_cast<std::size_t>(dialog->indexOfChild(control))), control);
    }
    EXPECT_FALSE(offers(window, QAccessible::Button, QStringLiteral("Pay")));
    EXPECT_FALSE(offers(window, QAccessible::CheckBox, QStringLiteral("Recurring")));

    rootViewModel()->dispatch(mobileSDK_UI::RootIntent{
        mobileSDK_UI::RootIntent::NavigationIntent{mobileSDK_UI::NavigationComponentIntent::Close}});
    ASSERT_TRUE(rootViewModel()->alertShown());
    rootViewModel()->pressAlertButton(1);
    ASSERT_TRUE(waitFor([&] { return !results.got.empty() && !container(); })) << describeShown();
    EXPECT_TRUE(offers(window, QAccessible::Button, QStringLiteral("Pay")));
    EXPECT_TRUE(offers(window, QAccessible::CheckBox, QStringLiteral("Recurring")));
}

// Escape is the close button; in the close warning Escape is its cancel button, and its default
// button (focused as it opens) is that safe one too: Escape then Return keeps the payment, and
// leaving takes a Tab to "Cancel payment". Shown over the window or through the host's own item,
// the flow gives the focus back to the host's field.
TEST_F(KeyboardFlow, EscapeFromTheMethodsScreenClosesTheFlowAndGivesTheFocusBack) {
    struct Case {
        const char* presenter;
        // Starts the flow; gives the host's item that shows it, if any.
        std::function<QQuickItem*(ZelvoSDK&, Results&)> start;
    };
    const Case cases[] = {
        {"presentPayment",
         [this](ZelvoSDK& sdk, Results& results) -> QQuickItem* {
             sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), results.completion());
             return nullptr;
         }},
        {"getPaymentView",
         [this](ZelvoSDK& sdk, Results& results) {
             auto* view = sdk.getPaymentView(sampleOptions(MockModeType::FullSuccessFlow), results.completion());
             view->setParentItem(host.get());
             return view;
         }},
    };
    for (const auto& flow : cases) {
        SCOPED_TRACE(flow.presenter);
        ZelvoSDK sdk(interactor());
        Results results;
        const std::unique_ptr<QQuickItem> view(flow.start(sdk, results));
        ASSERT_TRUE(waitFor([&] {
            return screen() == SDKScreen::PaymentMethods && !rootViewModel()->state().isLoading && focusedField() &&
                   screenTakesKeys();
        })) << describeShown();
        QQuickItem* focusedOnTheScreen = focused();
        // Typing, Space and Tab go to the flow.
        typeKeys(QStringLiteral("77 "));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), focusedOnTheScreen);

        press(Qt::Key_Escape);
        QObject* alert = openedAlert();
        ASSERT_NE(alert, nullptr) << describeShown();
        EXPECT_EQ(focusedName(), QStringLiteral("alertButton0")) << "the default button: \"Continue payment\"";
        press(Qt::Key_Tab);
        EXPECT_EQ(focusedName(), QStringLiteral("alertButton1"));
        press(Qt::Key_Tab);
        EXPECT_EQ(focusedName(), QStringLiteral("alertButton0")) << "Tab stays in the alert";

        press(Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return !alert->property("visible").toBool(); }));
        EXPECT_FALSE(rootViewModel()->alertShown());
        EXPECT_EQ(focused(), focusedOnTheScreen) << focusedName().toStdString();

        press(Qt::Key_Escape);
        ASSERT_NE(openedAlert(), nullptr);
        press(Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return !alert->property("visible").toBool(); }));
        EXPECT_TRUE(results.got.empty()) << "Escape then Return keeps the payment";
        EXPECT_EQ(focused(), focusedOnTheScreen) << focusedName().toStdString();

        press(Qt::Key_Escape);
        ASSERT_NE(openedAlert(), nullptr);
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return !results.got.empty() && !container(); })) << describeShown();
        EXPECT_EQ(results.got[0].status(), PaymentStatus::ClosedByUser);

        EXPECT_EQ(hostState(), before);
        EXPECT_EQ(focused(), hostField()) << "the focus went back to the host's field";
    }
}

// "Cancel this payment?" asked while the payment is processed, by key or by pointer. When the
// payment succeeds under it, it goes and the success screen takes the focus; when the payment
// asks for clarification under it, "Continue payment" leads to the clarification's first input.
// Either way the flow then ends once, with its payment.
TEST_F(KeyboardFlow, TheCloseWarningNeverOutlivesItsQuestionAndFocusLandsOnTheNewScreen) {
    enum class Under { Success, Clarification };
    for (const auto under : {Under::Success, Under::Clarification}) {
        for (const bool byPointer : {false, true}) {
            SCOPED_TRACE(std::string(under == Under::Success ? "success" : "clarification") +
                         (byPointer ? ", pointer" : ", keyboard"));
            auto settings = fastFlowSettings();
            // Processing takes 3 s on the test clock: time enough to ask on a busy machine.
            settings.mockStep = std::chrono::minutes(5);
            ZelvoSDK sdk(makeInteractor(settings));
            Results results;
            sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), results.completion());
            if (under == Under::Success) {
                ASSERT_TRUE(driveUntil(SDKScreen::ClarificationFields)) << describeShown();
            }
            ASSERT_TRUE(driveUntil(SDKScreen::Loading)) << describeShown();
            ASSERT_EQ(screen(), SDKScreen::Loading);
            ASSERT_TRUE(waitFor([&] { return focusIsOnTheShownScreen() && screenTakesKeys(); }))
                << focusedName().toStdString();

            if (byPointer) {
                QQuickItem* close = nullptr;
                ASSERT_TRUE(waitFor([&] {
                    close = zelvo::test::findShownItem(container(), QStringLiteral("cancelLink"));
                    return close != nullptr;
                }));
                QTest::mouseClick(&window, Qt::LeftButton, {}, close->mapToScene(close->boundingRect().center()).toPoint());
            } else {
                press(Qt::Key_Escape);
            }
            QObject* alert = openedAlert();
            ASSERT_NE(alert, nullptr) << describeShown();
            EXPECT_EQ(focusedName(), QStringLiteral("alertButton0")) << "\"Continue payment\" has the focus";

            if (under == Under::Success) {
                ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::SuccessResult; }, kWholeFlowMs));
                ASSERT_TRUE(waitFor([&] { return !alert->property("visible").toBool(); }))
                    << "the warning stayed over the success";
                EXPECT_FALSE(rootViewModel()->alertShown());
            } else {
                ASSERT_TRUE(waitFor([&] { return screen() == SDKScreen::ClarificationFields; }, kWholeFlowMs));
                ASSERT_TRUE(rootViewModel()->alertShown()) << "the payment still goes on: the question stands";
                if (byPointer) {
                    QQuickItem* keep = zelvo::test::findShownItem(window.contentItem(), QStringLiteral("alertButton0"));
                    ASSERT_NE(keep, nullptr);
                    QTest::mouseClick(&window, Qt::LeftButton, {}, keep->mapToScene(keep->boundingRect().center()).toPoint());
                } else {
                    press(Qt::Key_Return);
                }
                ASSERT_TRUE(waitFor([&] { return !alert->property("visible").toBool(); }));
            }
            ASSERT_TRUE(waitFor([&] { return focusIsOnTheShownScreen(); }))
                << "focus on " << focusedName().toStdString() << " over " << describeShown();
            if (under == Under::Clarification) {
                EXPECT_NE(focusedField(), nullptr) << "the first input has the focus";
            }
            EXPECT_TRUE(results.got.empty());

            ASSERT_TRUE(driveUntil(SDKScreen::SuccessResult)) << describeShown();
            rootViewModel()->dispatch(mobileSDK_UI::RootIntent{
                mobileSDK_UI::RootIntent::SuccessScreenIntent{mobileSDK_UI::ResultSuccessScreenIntent::Close}});
            expectEndedOnceWithPayment(results, PaymentStatus::Success);
        }
    }
}

// The Tab stops of each screen, in order, from the control focused as the screen shows; Tab comes
// round to it after the last one.
TEST_F(KeyboardFlow, EachScreenPlacesTheFocusAndTabGoesRoundItsControlsInVisualOrder) {
    struct Case {
        MockModeType mode;
        SDKScreen screen;
        const char* placed;
        std::vector<QString> stops;
    };
    // The saved card is open with its code empty, so its Pay button is disabled and no stop; the
    // decline can not be tried again, so its close button stays hidden.
    const Case cases[] = {
        {MockModeType::FullSuccessFlow, SDKScreen::PaymentMethods, "cvv",
         {"deleteLink", "cellHeader", "privacyPolicy", "cookiePolicy", "closeButton", "detailsButton", "cellHeader"}},
        {MockModeType::FullSuccessFlow, SDKScreen::CustomerFields, "first_name",
         {"last_name", "customer_phone", "email", "account_id", "Date", "Type_password", "Number", "privacyPolicy",
          "cookiePolicy", "backButton", "closeButton", "detailsButton"}},
        {MockModeType::FullSuccessFlow, SDKScreen::ClarificationFields, "avs_data.avs_post_code",
         {"avs_data.avs_street_address", "privacyPolicy", "cookiePolicy", "closeButton", "detailsButton"}},
        {MockModeType::FullSuccessFlow, SDKScreen::SuccessResult, "title", {"doneButton", "privacyPolicy", "cookiePolicy"}},
        {MockModeType::FullDeclineFlow, SDKScreen::DeclineResult, "title", {"mainButton", "privacyPolicy", "cookiePolicy"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(mobileSDK_UI::name(row.screen)));
        ZelvoSDK sdk(interactor());
        Results results;
        sdk.presentPayment(&window, sampleOptions(row.mode), results.completion());
        ASSERT_TRUE(driveUntil(row.screen)) << describeShown();
        ASSERT_TRUE(waitFor([&] {
            return screen() == row.screen && !rootViewModel()->state().isLoading && focusIsOnTheShownScreen() &&
                   focusedName() == QLatin1String(row.placed);
        })) << describeShown() << ", focused " << focusedName().toStdString();
        // A placed title is no Tab stop: the round then starts at the first stop after it.
        QQuickItem* start = focused()->activeFocusOnTab() ? focused() : nullptr;
        std::vector<QString> stops;
        std::string seen;
        for (int presses = 0; presses < 40; ++presses) {
            press(Qt::Key_Tab);
            if (!start) start = focused();
            else if (focused() == start) break;
            stops.push_back(focusedName());
            seen += stops.back().toStdString() + " ";
        }
        EXPECT_EQ(focused(), start) << "Tab comes round";
        EXPECT_EQ(stops, row.stops) << seen;
        EXPECT_EQ(hostState(), before);
        // The flow ends with its window's content, before the next row starts one.
        delete container();
        ASSERT_TRUE(waitFor([&] { return !results.got.empty(); }));
    }
}

}  // namespace
}  // namespace zelvoSDK::test
