/*
 * Tests the payment methods screen as the customer meets it: as pictures in light and dark, as a
 * tree of accessible nodes, and as live items whose height changes. The screen tests bring a
 * MethodsScreen into a state with initWith, select or a Store intent and then give its root view
 * model to the sample QML as viewModel. The policy link tests need no QML and catch opened
 * addresses through a replaced UrlOpener handler. Scheme and handler are shared beyond a single
 * test, so each is put back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include "mobileSDK_UI/components/LinkOpener.h"
#include "mobileSDK_UI/screens/policy/PolicyViewModel.h"
#include "Platform/qt/UrlOpener.h"
#include "tests/mobileSDK_UI/fakes/FakeStringResourceManager.h"
#include "tests/mobileSDK_UI/fields/DefaultScheme.h"
#include "tests/mobileSDK_UI/screens/AccessibleTree.h"
#include "tests/mobileSDK_UI/screens/MethodsScreenSupport.h"
#include "tests/support/qt/Snapshot.h"
#include "tests/support/EventBound.h"

namespace mobileSDK_UI::test {
namespace {

// The sample is read from the source directory given by the build, not from the resources, so the
// tests need that directory when they run.
const QUrl kSample = QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/PaymentMethodsSample.qml"));

// The expiry is fixed and reports itself valid without asking the clock, so the pictures and the
// expected texts do not change once 11/29 has passed.
struct ShownExpiry final : CardExpiry {
    bool isValid() const override { return true; }
    std::optional<std::int32_t> expiryMonth() const override { return 11; }
    std::string stringValue() const override { return "11/29"; }
    std::optional<std::int32_t> expiryYear() const override { return 29; }
};

// The number is taken as it is, so the caller passes it already masked, in the form the row title
// should show.
std::shared_ptr<StoredCard> savedCard(std::int64_t id, std::string number, CardType type) {
    auto card = account(id);
    card->cardNumber = std::move(number);
    card->cardType = type;
    card->expiry = std::make_shared<ShownExpiry>();
    return card;
}

std::shared_ptr<const CustomerField> emailField() {
    auto field = std::make_shared<FakeCustomerField>();
    field->fieldName = "email";
    field->placeholderText = "Email";
    return field;
}

// The provider's texts a real session would bring.
std::shared_ptr<FakeStringResourceManager> providerTexts() {
    // Two tables are filled: plain for texts without links and withLinks for those that carry
    // them. The keys have to match the names the screen asks for, such as recurring_fail, which a
    // test switches on through options->disclaimer.
    auto strings = std::make_shared<FakeStringResourceManager>();
    strings->plain["recurring_fail"] = "You agree to be charged 10.50 EUR every month until you cancel.";
    strings->withLinks["privacy_policy"] = std::make_shared<FakeTranslationWithLink>(
        "Privacy Policy", std::vector<std::shared_ptr<const Link>>{std::make_shared<FakeLink>("https://p.example", "Privacy Policy")});
    strings->withLinks["cookie_policy"] = std::make_shared<FakeTranslationWithLink>(
        "Cookie Policy", std::vector<std::shared_ptr<const Link>>{std::make_shared<FakeLink>("https://c.example", "Cookie Policy")});
    // The link text is only a part of this message, unlike the two policies above, where the whole
    // message is the link.
    strings->withLinks["cof_agreements"] = std::make_shared<FakeTranslationWithLink>(
        "I agree to the card-on-file terms.",
        std::vector<std::shared_ptr<const Link>>{std::make_shared<FakeLink>("https://t.example", "card-on-file terms")});
    return strings;
}

// The first object of type T among the items' objects; a repeater's delegates are found through
// the item tree only.
template <typename T>
T* findInItems(QQuickItem* item) {
    // Only direct children are searched here, and the walk through childItems does the rest. The
    // first match in depth-first order wins, and null comes back when no item holds such an
    // object, so callers have to check for it.
    if (auto* found = item->findChild<T*>(QString(), Qt::FindDirectChildrenOnly)) return found;
    for (auto* child : item->childItems()) {
        if (auto* found = findInItems<T>(child)) return found;
    }
    return nullptr;
}

// The fixture owns the QML engine and the provider's texts for one test.
class PaymentMethodsScreenView : public testing::Test {
protected:
    // The QML modules are built into the binary, and the engine finds them under this resource
    // path.
    PaymentMethodsScreenView() { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }
    // Rendering in light and dark changes the installed scheme, so it is set back here for
    // whichever test runs next.
    ~PaymentMethodsScreenView() override { installDefaultScheme(false); }

    // The root view model is cast to its protocol type first, so the QVariant carries the pointer
    // type of the interface and not that of the harness. The width stays at 375, and each caller
    // picks a height for its content. The scheme function is handed over so that the helper can
    // switch schemes between its two pictures.
    bool render(MethodsScreen& screen, const QString& name, int height) {
        return zelvo::test::renderLightAndDark(
            engine, kSample, {{QStringLiteral("viewModel"), QVariant::fromValue(static_cast<RootViewModelProtocol*>(&screen.flow.viewModel()))}},
            QSize(375, height), name, installDefaultScheme);
    }

    // The texts are declared ahead of the engine, so they are destroyed after it and stay in place
    // while the engine is taken down.
    ProviderTexts texts{providerTexts()};
    QQmlEngine engine;
};

// One screen goes through three states, and each picture builds on the one before: the saved card
// opens by itself, then the new card is selected, then wrong data is stored for it.
TEST_F(PaymentMethodsScreenView, RendersSavedCardsTheNewCardFormAndErrors) {
    auto options = optionsFor(ActionType::Sale);
    options->detailRows = {{L::TitlePaymentInformationScreen, "order-2024-17", true}};
    options->disclaimer = L::RecurringFail;
    QImage logo(60, 20, QImage::Format_ARGB32);
    logo.fill(Qt::white);
    options->summaryData.logo = logo;
    auto card = acceptingCardMethod();
    card->saveMode = WalletSaveMode::AskCustomer;
    card->fields = {emailField()};
    const auto aps = method("bank", PaymentMethodType::Aps, "Online bank");
    const auto wallet = method("wallet", PaymentMethodType::ApplePay);

    MethodsScreen screen(options);
    screen.flow.initWith({card, aps, wallet}, {savedCard(1, "4242 **** **** 4242", CardType::Visa),
                                               savedCard(2, "5555 **** **** 4444", CardType::Mastercard)});
    EXPECT_TRUE(render(screen, QStringLiteral("payment-methods-saved-cards"), 1000));

    screen.viewModel.select("card");
    EXPECT_TRUE(render(screen, QStringLiteral("payment-methods-new-card"), 1150));

    FormData wrong;
    // Each value breaks a different rule: the last digit is one off, so the Luhn checksum fails;
    // 1329 names month 13; and the code has only two digits.
    wrong.cardNumber = "4242424242424241";
    wrong.cardExpiry = "1329";
    wrong.cardCVV = "12";
    wrong.cardHolder = "ANN";
    // The data is stored for the same card method that was selected above. Stored for another row,
    // it would not reach the open form and no error would show.
    screen.flow.dispatch(PaymentMethodsIntent::Store{wrong, PaymentMethodsListEntity::paymentMethod(card)});
    EXPECT_TRUE(render(screen, QStringLiteral("payment-methods-errors"), 1220));
}

// The email field gives the wallet a form, so its row is shown and can be opened; without fields
// there would be only the button.
TEST_F(PaymentMethodsScreenView, RendersTheWalletAndTheAlternativeMethodForms) {
    auto options = optionsFor(ActionType::Sale);
    options->disclaimer = L::RecurringFail;
    auto wallet = method("wallet", PaymentMethodType::ApplePay);
    wallet->fields = {emailField()};
    MethodsScreen screen(options);
    screen.flow.initWith({wallet, acceptingCardMethod(), method("bank", PaymentMethodType::Aps, "Online bank")});
    screen.viewModel.select("applePay");
    EXPECT_TRUE(render(screen, QStringLiteral("payment-methods-wallet-form"), 900));
    // Opening this row closes the wallet's, so the second picture shows a single open form and can
    // be lower than the first.
    screen.viewModel.select("apsOnline bank");
    EXPECT_TRUE(render(screen, QStringLiteral("payment-methods-aps-form"), 800));
}

// The alert is opened from the form model inside the shown screen, so the picture depends on the
// saved card being open and its form having been created.
TEST_F(PaymentMethodsScreenView, RendersTheDeleteAlert) {
    MethodsScreen screen;
    screen.flow.initWith({acceptingCardMethod()}, {savedCard(1, "4242 **** **** 4242", CardType::Visa)});
    // The ASSERT inside the lambda returns from the lambda only, and for that the lambda must
    // return void. A missing form is still recorded as a failure of the test.
    const auto askToDelete = [](QQuickItem& shown) {
        auto* form = findInItems<CheckoutFormModel>(&shown);
        ASSERT_NE(form, nullptr);
        form->requestDelete();
    };
    EXPECT_TRUE(zelvo::test::renderLightAndDark(
        engine, kSample,
        {{QStringLiteral("viewModel"), QVariant::fromValue(static_cast<RootViewModelProtocol*>(&screen.flow.viewModel()))}},
        QSize(375, 700), QStringLiteral("payment-methods-delete-alert"), installDefaultScheme, askToDelete));
}

TEST_F(PaymentMethodsScreenView, RendersVerifyAndTokenize) {
    // The description is set because the verify card shows it in place of the detail rows.
    auto verify = optionsFor(ActionType::Verify);
    verify->description = "Card check for order 17";
    MethodsScreen verifying(verify);
    verifying.flow.initWith({acceptingCardMethod()});
    EXPECT_TRUE(render(verifying, QStringLiteral("payment-methods-verify"), 820));

    MethodsScreen tokenizing(optionsFor(ActionType::Tokenize));
    tokenizing.flow.initWith({acceptingCardMethod()});
    EXPECT_TRUE(render(tokenizing, QStringLiteral("payment-methods-tokenize"), 600));
}

// Reads the screen as a screen reader would: role, name, description and state of the nodes. What
// is only visible in the pictures, such as an error colour or an unfolded row, has to be present
// here as text or state.
TEST_F(PaymentMethodsScreenView, EachStateReadsAsItShows) {
    // This test does not go through render, so it has to install a scheme itself before the screen
    // is created.
    installDefaultScheme(false);
    auto options = optionsFor(ActionType::Sale);
    options->detailRows = {{L::TitlePaymentInformationScreen, "order-2024-17", true}};
    QImage logo(60, 20, QImage::Format_ARGB32);
    logo.fill(Qt::white);
    options->summaryData.logo = logo;
    options->summaryData.logoLabel = "Fennel & Fig";
    FormData typed;
    // A mix on purpose: the number is a valid Visa test number, the expiry has month 13, the code
    // is one digit short and the holder is fine. The first expected row below shows both kinds of
    // description side by side: brand and Required for good fields, the error message for wrong
    // ones.
    typed.cardNumber = "4242424242424242";
    typed.cardExpiry = "1329";
    typed.cardCVV = "12";
    typed.cardHolder = "ANNA SMITH";

    struct Row {
        const char* state;
        std::string openRow;  // none: the row the screen opens by itself
        bool typedCard;
        // What a person does on the shown screen before it is read.
        std::function<bool(ShownScreen&)> act;
        // A row lists the nodes it is about and not the whole screen; the saved card row, for one,
        // leaves out the heading and the Close button.
        std::vector<ExpectedNode> expected;
    };
    const auto nothing = [](ShownScreen&) { return true; };
    const std::vector<Row> rows{
        {"new card typed, some of it wrong",
         "card",
         true,
         nothing,
         {{QAccessible::Heading, "Payment Methods"},
          {QAccessible::Button, "Close"},
          {QAccessible::Graphic, "Fennel & Fig"},
          {QAccessible::StaticText, "10.50 EUR"},
          {QAccessible::Button, "Saved card 4242 **** **** 4242", QString(), collapsedPart},
          {QAccessible::Button, "Pay with card", QString(), expandedPart},
          {QAccessible::Button, "Payment Details", QString(), collapsedPart},
          {QAccessible::EditableText, "Card number", QStringLiteral("Visa, Required"), plainEntry},
          {QAccessible::EditableText, "MM/YY", QStringLiteral("Invalid expiry date"), plainEntry},
          {QAccessible::EditableText, "CVV", QStringLiteral("Invalid CVV"), passwordEntry},
          {QAccessible::EditableText, "Cardholder name", QStringLiteral("Required"), plainEntry}}},
        {"saved card open",
         "",
         false,
         nothing,
         {{QAccessible::Button, "Saved card 4242 **** **** 4242", QString(), expandedPart},
          {QAccessible::EditableText, "MM/YY", QStringLiteral("Disabled"), readOnlyEntry},
          {QAccessible::EditableText, "CVV", QStringLiteral("Required"), passwordEntry}}},
        {"payment details unfolded",
         "card",
         false,
         [](ShownScreen& shown) {
             // The button is pressed through its accessible action and not with a mouse event, so
             // the row also fails when the button offers no such action.
             return doAccessibleAction(shown.find("detailsButton"), QAccessibleActionInterface::pressAction());
         },
         {{QAccessible::Heading, "Payment Details"},
          {QAccessible::StaticText, "order-2024-17"},
          {QAccessible::Button, "Hide Details", QString(), expandedPart}}},
        {"a wrong expiry edited again keeps its message",
         "card",
         true,
         [](ShownScreen& shown) {
             QQuickItem* expiry = shown.textInputOf("expiry");
             if (expiry == nullptr) return false;
             // Focus alone must not clear the message: the value is still wrong, and someone who
             // returns to correct it needs to hear why. The events are processed so that the focus
             // change has arrived before the tree is read.
             expiry->forceActiveFocus();
             QCoreApplication::processEvents();
             return true;
         },
         {{QAccessible::EditableText, "MM/YY", QStringLiteral("Invalid expiry date"), focusedNode}}},
        {"the code's alert, opened by its action",
         "card",
         false,
         [](ShownScreen& shown) { return doAccessibleAction(shown.textInputOf("cvv"), QStringLiteral("What is CVV?")); },
         {{QAccessible::Heading, "What is CVV?"},
          {QAccessible::StaticText, "The CVV is the three or four digit code on the back of your card."},
          {QAccessible::Button, "OK"}}},
        {"the delete alert",
         "",
         false,
         [](ShownScreen& shown) {
             // A missing form is reported as false and fails the ASSERT on act below. The events
             // have to run before the tree is read, because the alert appears in answer to the
             // request.
             auto* form = findInItems<CheckoutFormModel>(shown.item.get());
             if (form == nullptr) return false;
             form->requestDelete();
             QCoreApplication::processEvents();
             return true;
         },
         {{QAccessible::Heading, "Delete this card?"}, {QAccessible::Button, "Cancel"}, {QAccessible::Button, "Delete"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        auto card = acceptingCardMethod();
        // The screen is held by a shared_ptr because shown keeps it as its owner; the view models
        // must live as long as the items bound to them.
        auto screen = std::make_shared<MethodsScreen>(options);
        screen->flow.initWith({card}, {savedCard(1, "4242 **** **** 4242", CardType::Visa)});
        // With openRow empty nothing is selected and the saved card stays open, as the screen
        // chose itself.
        if (!row.openRow.empty()) screen->viewModel.select(QString::fromStdString(row.openRow));
        if (row.typedCard) {
            // The typed data goes to the card row, which is the open one in each row that sets
            // typedCard.
            screen->flow.dispatch(PaymentMethodsIntent::Store{typed, PaymentMethodsListEntity::paymentMethod(card)});
        }
        // Pending updates are finished before the QML is created, so the first build of the items
        // already has the open row and the typed data.
        screen->settle();
        ShownScreen shown;
        shown.owner = screen;
        ASSERT_TRUE(shown.show(
            engine, kSample,
            {{QStringLiteral("viewModel"), QVariant::fromValue(static_cast<RootViewModelProtocol*>(&screen->flow.viewModel()))}},
            1400));
        ASSERT_TRUE(row.act(shown));
        expectTree(*shown.window, row.expected, {"Double tap to edit"});
    }
}

// The name of the text is the fallback: it is shown when there is no translation or when the
// translation has no message. With several addresses the first wins, so a.example is taken and
// b.example is ignored, and with none the text stays without a link.
TEST(PolicyLinks, TextAndFirstAddressOfEachText) {
    const auto translation = [](std::optional<std::string> message, std::vector<std::string> urls) {
        std::vector<std::shared_ptr<const Link>> links;
        for (auto& url : urls) links.push_back(std::make_shared<FakeLink>(std::move(url), "Privacy"));
        return std::make_shared<FakeTranslationWithLink>(std::move(message), std::move(links));
    };
    EXPECT_EQ(policyLink(nullptr, "privacy_policy"), (PolicyLink{"privacy_policy", std::nullopt}));
    EXPECT_EQ(policyLink(translation(std::nullopt, {}), "cookie_policy"), (PolicyLink{"cookie_policy", std::nullopt}));
    EXPECT_EQ(policyLink(translation("Privacy", {}), "privacy_policy"), (PolicyLink{"Privacy", std::nullopt}));
    EXPECT_EQ(policyLink(translation("Privacy", {"https://a.example", "https://b.example"}), "privacy_policy"),
              (PolicyLink{"Privacy", "https://a.example"}));
}

// Link addresses come from outside the app, so only http and https that parse strictly are passed
// to the system. The space in /a b is enough to refuse an address, and script, file and mail
// addresses are refused by their scheme.
TEST(PolicyLinks, OnlyWebAddressesAreOpened) {
    std::vector<QString> opened;
    // The handler replaces the one for the whole process and writes into the local vector. The
    // previous one has to be put back before the vector goes out of scope, or a later open would
    // write into freed memory.
    const auto previous = platform::UrlOpener::setHandler([&](const QUrl& url) {
        opened.push_back(url.toString());
        return true;
    });
    ProviderTexts texts;
    const auto& strings = texts.strings;
    struct Row {
        std::string url;
        bool opens;
    };
    const std::vector<Row> rows{
        {"https://shop.example/privacy", true}, {"http://shop.example/privacy", true},
        {"javascript:alert(1)", false},         {"file:///etc/passwd", false},
        {"https://shop.example/a b", false},    {"mailto:a@b.c", false},
    };
    PolicyViewModel policy;
    for (const auto& row : rows) {
        // Cleared for each row, so a count of 1 means that this very address was opened and not an
        // earlier one.
        opened.clear();
        // The same policy model serves all rows, so it has to look the text up on each call and
        // may not keep the first one.
        strings->withLinks[std::string(rawValue(L::PrivacyPolicy))] = std::make_shared<FakeTranslationWithLink>(
            "Privacy", std::vector<std::shared_ptr<const Link>>{std::make_shared<FakeLink>(row.url, "Privacy")});
        EXPECT_EQ(policy.openPrivacyPolicy(), row.opens) << row.url;
        EXPECT_EQ(opened.size(), row.opens ? 1u : 0u) << row.url;
        // A refused address takes away the opening only; the text is shown all the same.
        EXPECT_EQ(policy.privacyPolicyText(), "Privacy");
    }
    EXPECT_FALSE(policy.openCookiePolicy()) << "no cookie text";
    EXPECT_EQ(policy.cookiePolicyText(), "Cookie policy") << "no cookie text: the built-in one";
    // The agreement's links go through the same opener.
    EXPECT_FALSE(LinkOpener().open(QStringLiteral("javascript:alert(1)")));
    platform::UrlOpener::setHandler(previous);
}

// The rows' heights on a live screen: a row closed after being open shrinks back to its header.
TEST_F(PaymentMethodsScreenView, AClosedRowShrinksBackToItsHeader) {
    MethodsScreen screen;
    screen.flow.initWith({acceptingCardMethod()}, {savedCard(1, "4242 **** **** 4242", CardType::Visa)});
    QQmlComponent component(&engine, kSample);
    // The view model is set while the object is created, so the first evaluation of the bindings
    // already finds it and does not run against null.
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("viewModel"), QVariant::fromValue(static_cast<RootViewModelProtocol*>(&screen.flow.viewModel()))}}));
    auto* shown = qobject_cast<QQuickItem*>(object.get());
    ASSERT_NE(shown, nullptr) << qPrintable(component.errorString());
    QQuickWindow window;
    window.resize(375, 1000);
    // This sets the visual parent only; the unique_ptr goes on owning the item. The window is
    // declared later and is therefore destroyed first.
    shown->setParentItem(window.contentItem());
    shown->setSize(QSizeF(375, 1000));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The cells, found by their header, in list order: the saved card (open), then the new card.
    const auto cells = [&] {
        std::vector<QQuickItem*> found;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // The cell is two levels above its header: the header lies in a column and the column
            // in the cell. Another level in the QML would make this return the wrong item.
            if (item->objectName() == QStringLiteral("cellHeader")) found.push_back(item->parentItem()->parentItem());
            for (auto* child : item->childItems()) walk(child);
        };
        walk(shown);
        // The order of child items need not be the order on screen, so the cells are sorted by
        // their y position measured against the whole screen.
        std::sort(found.begin(), found.end(), [&](QQuickItem* a, QQuickItem* b) {
            return a->mapToItem(shown, QPointF()).y() < b->mapToItem(shown, QPointF()).y();
        });
        return found;
    };
    // The header is the first item of the cell's column.
    const auto headerHeight = [](QQuickItem* cell) { return cell->childItems().at(1)->childItems().at(0)->height(); };
    ASSERT_EQ(cells().size(), 2u);
    QQuickItem* saved = cells()[0];
    ASSERT_TRUE(saved->property("isExpanded").toBool());
    EXPECT_GT(saved->height(), headerHeight(saved));

    screen.viewModel.select("card");
    // The change of row reaches the items only through the event loop, so the test waits for the
    // property, up to a fixed bound, before it measures.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !saved->property("isExpanded").toBool(); }, zelvo::test::kEventBoundMs));
    // Positioners work out their height when they are polished. Reading the height straight after
    // the property changed could still give that of the open row.
    QQuickTest::qWaitForPolish(&window);
    EXPECT_EQ(saved->height(), headerHeight(saved));
    // The other cell has to have grown, which shows that the rows really traded places and that
    // the screen did not simply fold everything.
    EXPECT_GT(cells()[1]->height(), headerHeight(cells()[1]));
}

}  // namespace
}  // namespace mobileSDK_UI::test
