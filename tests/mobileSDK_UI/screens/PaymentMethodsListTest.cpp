/*
 * Tests which payment methods are listed, in what order, and how the screen's view model presents
 * them. The list rules run on a bare RootState through makePaymentMethodsList; the other tests
 * mostly use a RootHarness or a MethodsScreen around one, where initWith brings the methods and
 * saved accounts and intents or view model calls then change the state. The results are read as
 * row values, alerts, presented wallet sheets or model signals. Where signals are counted,
 * settle() has to stand between the change and the check.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>

#include "mobileSDK_UI/screens/paymentMethods/PaymentMethodRows.h"
#include "mobileSDK_UI/services/Localization.h"
#include "tests/mobileSDK_UI/screens/MethodsScreenSupport.h"

namespace mobileSDK_UI::test {
namespace {

using Methods = std::vector<std::shared_ptr<const PaymentMethod>>;
using Accounts = std::vector<std::shared_ptr<const SavedAccount>>;
using Ids = std::vector<std::string>;

// The call is written test::method because the local variable named method already hides the
// function inside its own initialiser. With visibleFields at 0 the wallet has no form, which
// decides between the stand-alone button and a visible row.
std::shared_ptr<Method> wallet(std::string code = "wallet", int visibleFields = 0) {
    auto method = test::method(std::move(code), PaymentMethodType::ApplePay);
    method->fields = fields(visibleFields);
    return method;
}

// Identities are built per kind of row: a saved card gives its id, the wallet gives applePay
// whatever its code is, and an APS method gives aps followed by its name, so Bank becomes apsBank.
TEST(PaymentMethodsList, RowsInDisplayOrder) {
    const auto card = cardMethod();
    const auto aps = method("aps", PaymentMethodType::Aps, "Bank");
    const auto gpay = method("gpay", PaymentMethodType::GooglePay);
    struct Row {
        const char* what;
        std::shared_ptr<Options> options;
        std::optional<Methods> methods;
        std::optional<Accounts> accounts;
        Ids expected;
    };
    // In the first row the wallet is handed over last and still comes out first, so the order
    // belongs to the list and not to the input. An unknown part (nullopt) empties the whole list,
    // unlike an empty Accounts{}, with which the methods are still listed.
    const std::vector<Row> rows{
        {"wallet first, then saved cards, then the rest", optionsFor(ActionType::Sale), Methods{card, aps, wallet()},
         Accounts{account(1), account(2)}, {"applePay", "1", "2", "card", "apsBank"}},
        {"a second wallet is never listed", optionsFor(ActionType::Sale), Methods{wallet("w1"), card, wallet("w2")},
         Accounts{}, {"applePay", "card"}},
        {"no Google Pay on this platform", optionsFor(ActionType::Sale), Methods{gpay, card, aps}, Accounts{account(1)},
         {"1", "card", "apsBank"}},
        {"a token payment lists only the saved cards", optionsFor(ActionType::Sale, "tok"), Methods{card},
         Accounts{account(3)}, {"3"}},
        {"saved cards not known", optionsFor(ActionType::Sale), Methods{card}, std::nullopt, {}},
        {"methods not known", optionsFor(ActionType::Sale), std::nullopt, Accounts{account(1)}, {}},
    };
    for (const auto& row : rows) {
        RootState state;
        state.paymentOptions = row.options;
        state.availablePaymentMethods = row.methods;
        state.savedAccounts = row.accounts;
        Ids ids;
        // Only identities are compared, which is enough to check choice and order at once.
        for (const auto& entity : makePaymentMethodsList(state)) ids.push_back(entity.identity());
        EXPECT_EQ(ids, row.expected) << row.what;
    }
}

// Google Pay is dropped from the list, so a flow that offers nothing else has no row to show. The
// error passed to finish is the one for an empty list and is read after the first button of the
// alert was pressed.
TEST(PaymentMethodsList, OnlyGooglePayOfferedEndsTheFlowLikeAnEmptyList) {
    RootHarness flow;
    flow.initWith({method("gpay", PaymentMethodType::GooglePay)});
    EXPECT_EQ(flow.viewModel().alertTitle(), "Something went wrong");
    flow.press(0);
    EXPECT_EQ(flow.finishes, std::vector<std::string>{"withError(unknown,Payment methods list is empty)"});
}

// Typed data is kept per row, and currentFormData gives just the data of the open one. It is empty
// when the open row holds nothing and also when no row is open.
TEST(PaymentMethodsList, CurrentFormDataIsWhatTheOpenRowHolds) {
    RootHarness flow;
    flow.initWith({cardMethod(), method("aps", PaymentMethodType::Aps)}, {account(1)});
    EXPECT_FALSE(currentFormData(flow.state())) << "nothing typed yet";

    FormData typed;
    typed.cardCVV = "123";
    // The saved card is the row that opens by itself, so data stored for account 1 is at once the
    // current data.
    flow.dispatch(PaymentMethodsIntent::Store{typed, PaymentMethodsListEntity::savedAccount(account(1))});
    EXPECT_EQ(currentFormData(flow.state()), typed);

    flow.dispatch(PaymentMethodsIntent::Select{PaymentMethodsListEntity::paymentMethod(cardMethod())});
    EXPECT_FALSE(currentFormData(flow.state())) << "another row is open";
    // Selecting the open row again closes it, which leaves no current method at all; the lookup
    // must cope with that.
    flow.dispatch(PaymentMethodsIntent::Select{PaymentMethodsListEntity::paymentMethod(cardMethod())});
    EXPECT_FALSE(currentFormData(flow.state())) << "no row is open";
}

TEST(PaymentMethodsScreen, RowsTitlesHeadersAndForms) {
    auto options = optionsFor(ActionType::Sale);
    MethodsScreen screen(options);
    auto numbered = account(7);
    numbered->cardNumber = "4242 **** 4242";
    screen.flow.initWith({cardMethod(), method("aps", PaymentMethodType::Aps), method("bank", PaymentMethodType::Aps, "My Bank")},
                         {account(1), numbered});
    // The second APS method has the code bank, but its identity comes from its name, so apsMy Bank
    // is the id to look rows up with.
    EXPECT_EQ(screen.rowIds(), (Ids{"1", "7", "card", "aps", "apsMy Bank"}));

    struct Row {
        std::string id;
        QString title;
        bool isSavedAccount;
        bool isExpanded;
        QString content;
    };
    const QString payWithCard = QString::fromStdString(getString(sdkBundle(), rawValue(L::ButtonPayWithCard)));
    // Only the first row is expanded, without a tap: with saved cards present the list opens the
    // first of them.
    const std::vector<Row> rows{
        {"1", "***", true, true, "savedCard"},
        {"7", "4242 **** 4242", true, false, "savedCard"},
        {"card", payWithCard, false, false, "newCard"},
        {"aps", "aps", false, false, "aps"},
        {"apsMy Bank", "My Bank", false, false, "aps"},
    };
    for (const auto& row : rows) {
        // Each row is read back by its identity, so these checks do not depend on the row's
        // position.
        const auto shown = screen.row(row.id);
        EXPECT_EQ(shown.value("title").toString(), row.title) << row.id;
        EXPECT_EQ(shown.value("isSavedAccount").toBool(), row.isSavedAccount) << row.id;
        EXPECT_EQ(shown.value("isExpanded").toBool(), row.isExpanded) << row.id;
        EXPECT_TRUE(shown.value("isCollapsible").toBool()) << row.id;
        EXPECT_TRUE(shown.value("hasHeader").toBool()) << row.id;
        EXPECT_EQ(shown.value("content").toString(), row.content) << row.id;
    }

    // A header tap toggles: another row opens, the open one closes.
    screen.viewModel.select("aps");
    EXPECT_TRUE(screen.row("aps").value("isExpanded").toBool());
    EXPECT_FALSE(screen.row("1").value("isExpanded").toBool());
    screen.viewModel.select("aps");
    // Closing the open row must clear currentMethod and not fall back to the first row, or the
    // list could not be fully folded.
    EXPECT_FALSE(screen.flow.state().currentMethod);
}

// The view hears of the rows and values that changed, and of nothing when the rows stay as they
// are: a list of hundreds of rows costs a keystroke or a tap no more than a list of two.
TEST(PaymentMethodsScreen, TypingAndOpeningARowTellTheViewOnlyWhatChanged) {
    MethodsScreen screen;
    auto taxed = method("taxed", PaymentMethodType::Aps, "Taxed");
    taxed->vat = true;
    screen.flow.initWith({cardMethod(), method("aps", PaymentMethodType::Aps), taxed}, {account(1), account(2)});
    ASSERT_EQ(screen.rowIds(), (Ids{"1", "2", "card", "aps", "apsTaxed"}));
    auto* rows = screen.viewModel.rows();
    // The spies are created after initWith, so filling the list is not counted and each number
    // below comes from one of the steps in this test.
    QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
    QSignalSpy overview(&screen.viewModel, &PaymentMethodsScreenViewModel::overviewChanged);
    const QString price = screen.viewModel.priceText();

    FormData typed;
    typed.cardCVV = "1";
    // The store goes to the open row, the case in which a keystroke would most likely touch the
    // rows.
    screen.flow.dispatch(PaymentMethodsIntent::Store{typed, PaymentMethodsListEntity::savedAccount(account(1))});
    // Updates may still be waiting when dispatch returns. Without settling first, the zero counts
    // below would hold even if a late signal were on its way.
    screen.settle();
    EXPECT_TRUE(currentFormData(screen.flow.state())) << "the keystroke reached the state";
    EXPECT_EQ(changed.count(), 0) << "typing changes no row";
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(overview.count(), 0) << "nor the amount card";

    screen.viewModel.select("aps");
    screen.settle();
    ASSERT_EQ(changed.count(), 2) << "the row that closes and the row that opens";
    // The rows are 1, 2, card, aps and apsTaxed at indexes 0 to 4. Opening aps closes index 0 and
    // opens index 3, in that order.
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 0);
    EXPECT_EQ(changed[1][0].value<QModelIndex>().row(), 3);
    for (const auto& signal : changed) {
        // The third argument of dataChanged lists the changed roles. Naming only the expanded role
        // lets the view keep titles, icons and forms as they are; an empty list would mean that
        // everything changed.
        EXPECT_EQ(signal[2].value<QList<int>>(), QList<int>{PaymentMethodRowsModel::IsExpandedRole});
    }
    EXPECT_EQ(overview.count(), 0) << "neither method has a VAT note";
    EXPECT_EQ(reset.count(), 0);

    // This closes index 3 and opens index 4, two more changes on top of the first two, hence 4
    // below. The amount card is told only now, because taxed is the one method here with a VAT
    // note; the price itself stays the same.
    screen.viewModel.select("apsTaxed");
    screen.settle();
    EXPECT_EQ(overview.count(), 1) << "the VAT note shows";
    EXPECT_TRUE(screen.viewModel.isVatIncluded());
    EXPECT_EQ(screen.viewModel.priceText(), price);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(reset.count(), 0);
}

// The saved account is handed in and still not listed, since tokenizing needs a newly entered
// card. That leaves one row, which stays open and has no header to fold it with.
TEST(PaymentMethodsScreen, TokenizeShowsTheTokenizeFormWithoutHeaderOrAmountCard) {
    MethodsScreen screen(optionsFor(ActionType::Tokenize));
    screen.flow.initWith({cardMethod()}, {account(1)});
    EXPECT_EQ(screen.rowIds(), Ids{"card"});
    const auto row = screen.row("card");
    EXPECT_EQ(row.value("content").toString(), "tokenize");
    EXPECT_FALSE(row.value("hasHeader").toBool());
    EXPECT_FALSE(row.value("isCollapsible").toBool()) << "a single row cannot be toggled";
    EXPECT_TRUE(row.value("isExpanded").toBool());
    EXPECT_EQ(screen.viewModel.amountCard(), "none");
    EXPECT_EQ(screen.viewModel.title().toStdString(), getString(sdkBundle(), rawValue(L::ButtonTokenize)));
}

// Sale and Auth share the payment card with the merchant's detail rows. Verify puts the
// description there as its single row, and it cannot be copied, while Tokenize has no card at all
// although its detail rows are still filled.
TEST(PaymentMethodsScreen, AmountCardAndTitlePerAction) {
    struct Row {
        ActionType action;
        QString card;
        L title;
    };
    for (const auto& row : std::vector<Row>{{ActionType::Sale, "payment", L::TitlePaymentMethods},
                                            {ActionType::Auth, "payment", L::TitlePaymentMethods},
                                            {ActionType::Verify, "verify", L::ButtonAuthorize},
                                            {ActionType::Tokenize, "none", L::ButtonTokenize}}) {
        auto options = optionsFor(row.action);
        options->description = "Order 5";
        // The true in the detail row comes out again as canCopy, except for Verify, where the row
        // is replaced.
        options->detailRows = {{L::TitlePaymentInformationScreen, "id-1", true}};
        // 10505 with three fraction digits is 10.505. The third digit shows that the price is not
        // cut or rounded to two.
        options->summaryData.value = Decimal{10505, 3};
        QImage logo(4, 2, QImage::Format_ARGB32);
        logo.fill(Qt::red);
        options->summaryData.logo = logo;
        MethodsScreen screen(options);
        screen.flow.initWith({cardMethod()});
        // The logo exists only as an image in memory, so it is passed to the view as PNG data
        // inside the address itself.
        EXPECT_TRUE(screen.viewModel.logoSource().toString().startsWith("data:image/png;base64,")) << "the merchant's logo";
        EXPECT_EQ(screen.viewModel.amountCard(), row.card) << name(row.action);
        EXPECT_EQ(screen.viewModel.title().toStdString(), getString(sdkBundle(), rawValue(row.title)));
        EXPECT_EQ(screen.viewModel.priceText(), "10.505") << "as many fraction digits as the currency has";
        const auto details = screen.viewModel.detailRows();
        ASSERT_EQ(details.size(), 1);
        const auto detail = details.front().toMap();
        if (row.action == ActionType::Verify) {
            EXPECT_EQ(detail.value("description").toString(), "Order 5") << "the verify card shows the description";
            EXPECT_FALSE(detail.value("canCopy").toBool());
        } else {
            EXPECT_EQ(detail.value("description").toString(), "id-1");
            EXPECT_TRUE(detail.value("canCopy").toBool());
        }
    }
}

// A wallet without fields has nothing to fill in, so it is offered as a button and its row stays
// in the model with isShown false. With fields the row shows the form and the separate button goes
// away, so the wallet is not offered twice.
TEST(PaymentMethodsScreen, StandAloneWalletButtonAndWalletRow) {
    struct Row {
        const char* what;
        ActionType action;
        int walletFields;
        bool button;
        bool rowShown;
    };
    const std::vector<Row> rows{
        {"wallet without fields: the button, an empty row", ActionType::Sale, 0, true, false},
        {"wallet with fields: its row holds the form", ActionType::Sale, 2, false, true},
        {"verify offers the wallet too", ActionType::Verify, 0, true, false},
    };
    for (const auto& row : rows) {
        MethodsScreen screen(optionsFor(row.action));
        screen.flow.initWith({cardMethod(), wallet("wallet", row.walletFields)});
        EXPECT_EQ(screen.viewModel.showsApplePayButton(), row.button) << row.what;
        EXPECT_EQ(screen.row("applePay").value("isShown").toBool(), row.rowShown) << row.what;
        // The hidden wallet row makes two rows with the card, so the card can still be folded,
        // unlike the single row when tokenizing.
        EXPECT_TRUE(screen.row("card").value("isCollapsible").toBool()) << "the empty wallet row counts";
    }
}

// The wallet pays with the data of its own row, so the tap has to open that row as well as present
// the sheet.
TEST(PaymentMethodsScreen, WalletButtonOpensTheWalletRowThenPays) {
    MethodsScreen screen;
    screen.flow.initWith({cardMethod(), wallet()});
    // The wallet is listed first, but without fields it is not the row that opens by itself; the
    // card is. This makes the change of row after the tap visible.
    ASSERT_EQ(screen.flow.state().currentMethod->identity(), "card");

    screen.viewModel.applePayTapped();
    EXPECT_EQ(screen.flow.state().currentMethod->identity(), "applePay");
    EXPECT_EQ(screen.flow.wallet->presented.size(), 1u);

    // Selecting an open row would fold it, so the second tap must skip the selection and only
    // present the sheet again.
    screen.viewModel.applePayTapped();
    EXPECT_EQ(screen.flow.state().currentMethod->identity(), "applePay") << "an open wallet row stays open";
    EXPECT_EQ(screen.flow.wallet->presented.size(), 2u);
}

// A wallet that is the only method and needs no input leaves nothing to choose, so its sheet opens
// without a tap. This may happen once per flow, or a customer who closes the sheet would get it
// back on each return to the screen.
TEST(PaymentMethodsScreen, TheOnlyWalletOpensOnAppearingOncePerFlow) {
    MethodsScreen screen;
    screen.flow.initWith({wallet()}, {});
    screen.viewModel.appeared(nullptr);
    EXPECT_EQ(screen.flow.wallet->presented.size(), 1u);

    // The customer closed the sheet, went on and came back to the methods screen.
    screen.flow.wallet->report(ApplePayResult::Canceled{});
    // A second view model on the same root stands for the screen being built anew. It must not
    // open the sheet either, so the fact that it was opened has to outlive a single view model.
    PaymentMethodsScreenViewModel again;
    again.setParentViewModel(&screen.flow.viewModel());
    again.appeared(nullptr);
    screen.viewModel.appeared(nullptr);
    EXPECT_EQ(screen.flow.wallet->presented.size(), 1u) << "not again on its own";

    screen.viewModel.applePayTapped();
    EXPECT_EQ(screen.flow.wallet->presented.size(), 2u) << "a tap still opens it";
}

// Two reasons to wait, one per list: a card the customer could prefer, and a wallet form with a
// field that has to be filled in first.
TEST(PaymentMethodsScreen, NoSheetOnAppearingWhenAnotherMethodOrFieldsAreThere) {
    for (const auto& methods : std::vector<Methods>{{wallet(), cardMethod()}, {wallet("wallet", 1)}}) {
        MethodsScreen screen;
        screen.flow.initWith(methods);
        screen.viewModel.appeared(nullptr);
        EXPECT_TRUE(screen.flow.wallet->presented.empty());
    }
}

// paymentMethodIcon knows only the pictures in the bundle. The bank has an icon address but no
// bundled picture, so it gives nothing here, and its address reaches the view through the row's
// iconUrl instead.
TEST(PaymentMethodsScreen, MethodPictures) {
    const auto bank = method("no_such_picture", PaymentMethodType::Aps);
    bank->icon = "https://bank.example/icon.png";
    EXPECT_FALSE(paymentMethodIcon(*bank, false));

    const auto card = paymentMethodIcon(*cardMethod(), false);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isTemplate);
    EXPECT_TRUE(card->source.toString().endsWith("bankCard.svg"));

    const auto walletLight = paymentMethodIcon(*wallet(), false);
    const auto walletDark = paymentMethodIcon(*wallet(), true);
    ASSERT_TRUE(walletLight && walletDark);
    EXPECT_FALSE(walletLight->isTemplate);
    EXPECT_TRUE(walletLight->source.toString().endsWith("applePay.svg"));
    EXPECT_TRUE(walletDark->source.toString().endsWith("applePayDark.svg")) << "the dark variant first";

    MethodsScreen screen;
    screen.flow.initWith({cardMethod(), bank}, {account(1)});
    // The method has no name, so its row is found under plain aps and not under its code.
    EXPECT_EQ(screen.row("aps").value("iconUrl").toString(), "https://bank.example/icon.png");
    EXPECT_TRUE(screen.row("card").value("iconUrl").toString().isEmpty()) << "a bundle picture needs no address";
}

}  // namespace
}  // namespace mobileSDK_UI::test
