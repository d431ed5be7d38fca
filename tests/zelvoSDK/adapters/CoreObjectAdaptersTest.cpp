/*
 * Checks the thin layer that turns the payment core's objects into the interfaces the screens use.
 * Small builders and stub classes make core objects, a wrapper or adapter is put around each, and
 * its getters are compared with expected values. Much of the weight lies on the edges: absent
 * against empty, null against a present object, and enum values or brand names with no
 * counterpart. The last tests also cover provider texts being shortened for display, and the
 * validation service and expiry factory the screens call. The tests share only the helpers at the
 * top and keep no state between them.
 */
#include "zelvoSDK/adapters/CoreObjectAdapters.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/init/translation/Link.h"
#include "TazuCore/domain/entities/init/translation/LinkMessage.h"
#include "TazuCore/validators/Validator.h"
#include "mobileSDK_UI/services/ShownText.h"
#include "TazuCore/validators/custom/CardHolderNameValidator.h"
#include "TazuCore/validators/custom/PanValidator.h"
#include "zelvoSDK/adapters/CoreEnumConversions.h"

namespace zelvoSDK {
namespace {

namespace core = tazu::core;
using mobileSDK_UI::CardType;

// A validator with an answer that is easy to predict: the text must begin with a capital A. The
// emptiness test has to come first, because front() on an empty string_view is undefined. Nothing
// is trimmed, so " Abc" is refused, which a test below relies on.
struct StartsWithA final : core::Validator {
    bool isValid(std::string_view value) const override { return !value.empty() && value.front() == 'A'; }
};

// Builds a field whose label and placeholder are fixed, so tests can compare them literally. Only
// the validator and the field type vary. A null validator is a legal input and stands for a field
// without validation.
std::shared_ptr<const core::CustomerField> customerField(std::shared_ptr<const core::Validator> validator,
                                                         core::FieldServerType type = core::FieldServerType::Email) {
    return std::make_shared<const core::CustomerField>("email", true, false, true, type, std::nullopt, "E-mail",
                                                       "you@example.com", std::nullopt, std::move(validator),
                                                       std::nullopt, "message_email", std::nullopt);
}

// Builds a payment method with no name, one customer field and a null recognizer unless a manager
// is given. The translations are listed "b" before "a" on purpose: a conversion that sorted them
// would fail the comparison in the first test.
std::shared_ptr<const core::PaymentMethod> method(std::vector<std::string> cardTypes, core::WalletSaveMode mode,
                                                  core::PaymentMethodType type,
                                                  std::shared_ptr<const core::CardTypesManager> manager = nullptr) {
    return std::make_shared<const core::PaymentMethod>(
        false, mode, "card", std::nullopt, core::PaymentMethod::Translations{{"b", "2"}, {"a", "1"}}, true,
        std::nullopt, "https://icon", core::PaymentMethod::CustomerFields{customerField(nullptr)}, std::move(manager),
        std::move(cardTypes), type);
}

TEST(CoreObjectAdapters, PaymentMethodConvertsItsCardTypesModesAndFields) {
    // An unrecognised brand and a repeated one are mixed in to pin down the list conversion. Four
    // names must give four entries in the same order: "no-such-brand" becomes Unknown in second
    // place instead of being dropped, and the second "visa" is not merged with the first.
    TazuCorePaymentMethodWrapper wrapper(method({"visa", "no-such-brand", "mir", "visa"},
                                                core::WalletSaveMode::AlwaysSaveCustomerPaymentData,
                                                core::PaymentMethodType::Card));
    EXPECT_EQ(wrapper.connectedCardTypes(), (std::vector{CardType::Visa, CardType::Unknown, CardType::Mir, CardType::Visa}));
    EXPECT_EQ(wrapper.walletSaveMode(), mobileSDK_UI::WalletSaveMode::Always);
    EXPECT_EQ(wrapper.methodType(), mobileSDK_UI::PaymentMethodType::Card);
    EXPECT_EQ(wrapper.name(), std::nullopt);
    EXPECT_EQ(wrapper.iconUrl(), "https://icon");
    // No manager was passed to the builder, so the recognizer is null. Callers have to check for
    // that before asking it for a card type.
    EXPECT_EQ(wrapper.cardTypeRecognizer(), nullptr);
    EXPECT_EQ(wrapper.translations(), (mobileSDK_UI::PaymentMethod::Translations{{"b", "2"}, {"a", "1"}}));
    // The size is asserted, not just expected, because the next line indexes the first element and
    // would read out of bounds on an empty list.
    ASSERT_EQ(wrapper.methodCustomerFields().size(), 1u);
    EXPECT_EQ(wrapper.methodCustomerFields()[0]->label(), "E-mail");

    const std::vector<std::pair<core::WalletSaveMode, mobileSDK_UI::WalletSaveMode>> modes = {
        {core::WalletSaveMode::NeverSaveCustomerPaymentData, mobileSDK_UI::WalletSaveMode::Never},
        {core::WalletSaveMode::AskCustomerBeforeSave, mobileSDK_UI::WalletSaveMode::AskCustomer},
        {core::WalletSaveMode::AlwaysSaveCustomerPaymentData, mobileSDK_UI::WalletSaveMode::Always},
    };
    for (const auto& [mode, expected] : modes) {
        EXPECT_EQ(TazuCorePaymentMethodWrapper(method({}, mode, core::PaymentMethodType::Aps)).walletSaveMode(), expected);
    }
}

TEST(CoreObjectAdapters, CardTypeRecognizerWrapsWhatTheCoreFinds) {
    // Two brands, each with a pattern for how the number starts. The first has a known name and
    // both lengths; the second has a name the UI enum lacks and no lengths, so it exercises the
    // fallbacks for type and length together.
    auto manager = std::make_shared<const core::CardTypesManager>(core::CardTypesManager::CardTypes{
        std::make_shared<const core::PaymentMethodCard>("amex", "^3[47]", 15, 15),
        std::make_shared<const core::PaymentMethodCard>("brand-x", "^9", std::nullopt, std::nullopt)});
    TazuCorePaymentMethodWrapper wrapper(
        method({}, core::WalletSaveMode::AskCustomerBeforeSave, core::PaymentMethodType::Card, manager));
    auto recognizer = wrapper.cardTypeRecognizer();
    ASSERT_NE(recognizer, nullptr);
    // The text is a partly typed number with a space in it. It begins with 37, which "^3[47]"
    // accepts, so a match is expected well before the 15 digits are complete.
    auto amex = recognizer->getCardType("3782 8224");
    ASSERT_NE(amex, nullptr);
    EXPECT_EQ(amex->cardType(), CardType::Amex);
    EXPECT_EQ(amex->cardNumberMinLength(), 15);
    EXPECT_EQ(amex->regExp(), "^3[47]");
    // A number that matches a pattern of an unnamed brand still gives an object, only with type
    // Unknown and no length limit. That differs from "1111" below, which fits neither pattern and
    // gives null.
    auto other = recognizer->getCardType("9999");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->cardType(), CardType::Unknown);
    EXPECT_EQ(other->cardNumberMaxLength(), std::nullopt);
    EXPECT_EQ(recognizer->getCardType("1111"), nullptr);
}

// The wrapper's card type comes from the optional last constructor argument alone. Each account
// also carries "visa" as its third argument, yet the first row expects Unknown, so that text must
// not be used as a substitute.
TEST(CoreObjectAdapters, SavedAccountFallbacks) {
    struct Case {
        std::optional<std::string> cardType;
        std::shared_ptr<const core::SdkExpiry> expiry;
        CardType expectedType;
        bool hasExpiry;
    };
    // Brand names are matched with regard to case: "amex" is Amex while "AMEX" is Unknown.
    // "diners_club" shows that a name with an underscore maps to its enum value. Only the second
    // row has an expiry, so the others check that a missing one stays null.
    const std::vector<Case> cases = {
        {std::nullopt, nullptr, CardType::Unknown, false},
        {"amex", std::make_shared<const core::SdkExpiry>("07/30"), CardType::Amex, true},
        {"AMEX", nullptr, CardType::Unknown, false},
        {"diners_club", nullptr, CardType::DinersClub, false},
    };
    for (const auto& c : cases) {
        // The id 9,000,000,000 is larger than any 32-bit integer can hold, so narrowing it
        // anywhere between the core object and the getter would change the value and fail the
        // check below.
        TazuCoreSavedAccountWrapper wrapper(
            std::make_shared<const core::SavedAccount>(9'000'000'000, "4242", "visa", "tok", c.expiry, c.cardType));
        EXPECT_EQ(wrapper.id(), 9'000'000'000);
        EXPECT_EQ(wrapper.savedAccountCardType(), c.expectedType);
        // Compares presence with the expected flag and stops the test on a mismatch, since the
        // lines below dereference the pointer. For "07/30" the month is the number 7 and the year
        // stays two-digit, 30, while the string keeps its leading zero.
        ASSERT_EQ(wrapper.savedCardExpiry() != nullptr, c.hasExpiry);
        if (c.hasExpiry) {
            EXPECT_EQ(wrapper.savedCardExpiry()->expiryMonth(), 7);
            EXPECT_EQ(wrapper.savedCardExpiry()->expiryYear(), 30);
            EXPECT_EQ(wrapper.savedCardExpiry()->stringValue(), "07/30");
        }
    }
}

TEST(CoreObjectAdapters, PaymentStatusTryAgainOnlyWhileAwaitingTheCustomer) {
    // Walks the core's own list of statuses, so one added there is tested without a change here.
    // It would have to answer false to isTryAgain, as AwaitingCustomer is the single status that
    // may answer true.
    for (const auto status : core::kAllPaymentStatus) {
        SCOPED_TRACE(std::string(core::name(status)));
        TazuCorePaymentStatusWrapper wrapper(status);
        EXPECT_EQ(wrapper.isTryAgain(), status == core::PaymentStatus::AwaitingCustomer);
        EXPECT_EQ(wrapper.isFinal(), core::isFinal(status));
    }
}

// One fields record is changed step by step and wrapped three times, with the complete fields
// first unset, then set but empty, then holding one entry. Values not touched in between carry
// over to the next payment, so the order of the steps matters.
TEST(CoreObjectAdapters, PaymentKeepsAbsentAndEmptyApart) {
    core::PaymentFields fields;
    fields.id = "p1";
    fields.status = core::PaymentStatus::Success;
    fields.recurringId = -5;
    fields.account = std::make_shared<const core::Account>(1, "4242", "visa");
    fields.paymentMethodType = core::PaymentMethodType::GooglePay;
    TazuCorePaymentWrapper withoutFields(std::make_shared<const core::Payment>(fields));
    EXPECT_EQ(withoutFields.paymentCompleteFields(), std::nullopt);
    EXPECT_EQ(withoutFields.recurringId(), -5);
    EXPECT_EQ(withoutFields.uiPaymentMethodType(), mobileSDK_UI::PaymentMethodType::GooglePay);
    ASSERT_NE(withoutFields.paymentAccount(), nullptr);
    EXPECT_EQ(withoutFields.paymentAccount()->number(), "4242");
    ASSERT_NE(withoutFields.paymentStatus(), nullptr);
    EXPECT_TRUE(withoutFields.paymentStatus()->isFinal());

    // An empty list is assigned explicitly, so the getter must return a value that is empty, not
    // nullopt. Status and account are cleared at the same time to show that each then comes back
    // as a null pointer, not as a wrapper around nothing.
    fields.completeFields = core::Payment::CompleteFields{};
    fields.status.reset();
    fields.account = nullptr;
    TazuCorePaymentWrapper emptyFields(std::make_shared<const core::Payment>(fields));
    ASSERT_TRUE(emptyFields.paymentCompleteFields().has_value());
    EXPECT_TRUE(emptyFields.paymentCompleteFields()->empty());
    EXPECT_EQ(emptyFields.paymentStatus(), nullptr);
    EXPECT_EQ(emptyFields.paymentAccount(), nullptr);

    fields.completeFields = core::Payment::CompleteFields{std::make_shared<core::CompleteField>("n", "Label", "v")};
    // The wrapper here is a temporary that is gone after this statement. Plain auto stores the
    // returned list by value, so the checks below do not depend on the wrapper's lifetime.
    const auto one = TazuCorePaymentWrapper(std::make_shared<const core::Payment>(fields)).paymentCompleteFields();
    ASSERT_EQ(one->size(), 1u);
    EXPECT_EQ((*one)[0]->defaultLabel(), "Label");
}

TEST(CoreObjectAdapters, ThreeDSecurePageTypeIsNeverAbsent) {
    using Ui = mobileSDK_UI::ThreeDSecurePageType;
    // The last row casts 42, which is none of the three named types, and expects ThreeDs1. The UI
    // type is therefore a plain value with a default, while the missing return address beside it
    // stays nullopt.
    const std::vector<std::pair<core::ThreeDSecurePageType, Ui>> cases = {
        {core::ThreeDSecurePageType::ThreeDs1, Ui::ThreeDs1},
        {core::ThreeDSecurePageType::ThreeDs2Frictionless, Ui::ThreeDs2Frictionless},
        {core::ThreeDSecurePageType::ThreeDs2Challenge, Ui::ThreeDs2Challenge},
        {static_cast<core::ThreeDSecurePageType>(42), Ui::ThreeDs1},
    };
    for (const auto& [type, expected] : cases) {
        TazuCoreThreeDSecurePageWrapper wrapper(
            std::make_shared<const core::ThreeDSecurePage>("<html/>", "https://acs", std::nullopt, type));
        EXPECT_EQ(wrapper.type(), expected);
        EXPECT_EQ(wrapper.returnUrl(), std::nullopt);
    }
}

TEST(CoreObjectAdapters, FieldValidationFollowsTheCoreValidator) {
    // Without a core validator the wrapper offers no validation method at all, rather than one
    // that accepts everything. Callers can thus tell an unchecked field from one that passed.
    TazuCoreCustomerFieldWrapper without(customerField(nullptr));
    EXPECT_FALSE(without.validationMethod().has_value());
    TazuCoreCustomerFieldWrapper with(customerField(std::make_shared<StartsWithA>(), core::FieldServerType::Tel));
    ASSERT_TRUE(with.validationMethod().has_value());
    EXPECT_TRUE((*with.validationMethod())("Abc"));
    // The leading space has to reach the validator. If the wrapper trimmed the text first, " Abc"
    // would become "Abc" and be accepted.
    EXPECT_FALSE((*with.validationMethod())(" Abc"));
    EXPECT_EQ(with.fieldServerType(), mobileSDK_UI::FieldServerType::Tel);
    EXPECT_EQ(with.placeholder(), "you@example.com");

    TazuCoreClarificationFieldWrapper clarification(
        std::make_shared<const core::ClarificationField>("zip", std::nullopt, std::make_shared<StartsWithA>()));
    ASSERT_TRUE(clarification.validationMethod().has_value());
    EXPECT_FALSE((*clarification.validationMethod())("b"));
    // A field built from its name alone has no validator, so the optional is empty. The check
    // tests the optional itself and does not call any method in it.
    EXPECT_FALSE(TazuCoreClarificationFieldWrapper(core::ClarificationField::fromName("zip")).validationMethod());
}

TEST(CoreObjectAdapters, EnumConversionsFallBack) {
    using UiField = mobileSDK_UI::FieldServerType;
    // Lists pairs for the field types, then a value outside the enum, 99, which must fall back to
    // Text. The fallback differs by enum: an unknown payment method type becomes Aps, and an
    // unknown error code becomes Unknown.
    const std::vector<std::pair<core::FieldServerType, UiField>> fields = {
        {core::FieldServerType::Text, UiField::Text},         {core::FieldServerType::Tel, UiField::Tel},
        {core::FieldServerType::Password, UiField::Password}, {core::FieldServerType::File, UiField::File},
        {core::FieldServerType::Textarea, UiField::Textarea}, {core::FieldServerType::Number, UiField::Number},
        {core::FieldServerType::Search, UiField::Search},     {core::FieldServerType::Url, UiField::Url},
        {core::FieldServerType::Email, UiField::Email},       {core::FieldServerType::Date, UiField::Date},
        {static_cast<core::FieldServerType>(99), UiField::Text},
    };
    for (const auto& [from, to] : fields) EXPECT_EQ(mapCoreFieldServerType(from), to);

    using UiMethod = mobileSDK_UI::PaymentMethodType;
    EXPECT_EQ(mapCorePaymentMethodType(core::PaymentMethodType::Card), UiMethod::Card);
    EXPECT_EQ(mapCorePaymentMethodType(core::PaymentMethodType::GooglePay), UiMethod::GooglePay);
    EXPECT_EQ(mapCorePaymentMethodType(core::PaymentMethodType::ApplePay), UiMethod::ApplePay);
    EXPECT_EQ(mapCorePaymentMethodType(core::PaymentMethodType::Aps), UiMethod::Aps);
    EXPECT_EQ(mapCorePaymentMethodType(static_cast<core::PaymentMethodType>(99)), UiMethod::Aps);

    // Both sides list the codes in the same order, Unknown last.
    const auto& uiCodes = mobileSDK_UI::allCoreErrorCodes();
    // Codes are paired by position, so a code inserted in one list needs its counterpart at the
    // same index in the other. The index runs to the length of the core list, which the UI list
    // must at least match.
    for (std::size_t i = 0; i < core::kAllErrorCode.size(); ++i) {
        EXPECT_EQ(mapCoreErrorCode(core::kAllErrorCode[i]), uiCodes[i]);
        // Compares the text of the codes as well as their enum values, so renaming a code on one
        // side alone fails here even when the positions still agree.
        EXPECT_EQ(mobileSDK_UI::rawValue(mapCoreErrorCode(core::kAllErrorCode[i])),
                  core::exportedName(core::kAllErrorCode[i]));
    }
    EXPECT_EQ(mapCoreErrorCode(static_cast<core::ErrorCode>(99)), mobileSDK_UI::CoreErrorCode::Unknown);
}

TEST(CoreObjectAdapters, LinkMessagesBecomeTranslations) {
    // A stub source with three outcomes for messages: "plain" has text and no link list, "links"
    // has two links of which the second lacks an address, and other keys give null. Strings know
    // only "title".
    struct Manager final : core::StringResourceManager {
        std::shared_ptr<const core::LinkMessage> getLinkMessageByKey(const std::string& key) const override {
            if (key == "plain") return std::make_shared<const core::LinkMessage>("Read", std::nullopt);
            if (key == "links") {
                return std::make_shared<const core::LinkMessage>(
                    "Read the terms and the policy",
                    core::LinkMessage::Links{std::make_shared<const core::Link>("https://t", "terms"),
                                             std::make_shared<const core::Link>(std::nullopt, "policy")});
            }
            return nullptr;
        }
        std::optional<std::string> getStringByKey(const std::string& key) const override {
            if (key == "title") return "Title";
            return std::nullopt;
        }
    };
    StringResourceManagerAdapter adapter(std::make_shared<const Manager>());
    EXPECT_EQ(adapter.getStringByKey("title"), "Title");
    EXPECT_EQ(adapter.getStringByKey("other"), std::nullopt);
    // An unknown key must stay null through the adapter; wrapping the null in an object would make
    // callers believe that a message exists.
    EXPECT_EQ(adapter.getLinkMessageByKey("other"), nullptr);

    auto plain = adapter.getLinkMessageByKey("plain");
    ASSERT_NE(plain, nullptr);
    // The core message carries a single text, and the adapter gives it out both as the name and as
    // the message.
    EXPECT_EQ(plain->name(), "Read");
    EXPECT_EQ(plain->message(), "Read");
    EXPECT_FALSE(plain->messageLinks().has_value());

    auto links = adapter.getLinkMessageByKey("links")->messageLinks();
    ASSERT_TRUE(links.has_value());
    ASSERT_EQ(links->size(), 2u);
    EXPECT_EQ((*links)[0]->url(), "https://t");
    EXPECT_EQ((*links)[0]->messageLink(), "terms");
    // A link without an address is kept in the list with its text, so "policy" stays in second
    // place and only its url is absent.
    EXPECT_EQ((*links)[1]->url(), std::nullopt);
    EXPECT_EQ((*links)[1]->messageLink(), "policy");
}

// A provider may send a text of any length; what the screens show of it is bounded as the host's
// texts are, while names and keys that go back to the provider stay whole.
TEST(CoreObjectAdapters, ProviderTextsReachTheScreensBounded) {
    // 1,048,576 one-byte characters, so the byte count equals the number of shown units until a
    // cut adds the three-byte mark.
    const std::string huge(1 << 20, 'w');
    const auto limit = static_cast<std::size_t>(mobileSDK_UI::kShownTextLimit);
    // A text cut to the limit with the mark as its last unit has limit - 1 letters plus 3 bytes,
    // which is limit + 2 bytes. The lower bound rejects a getter that passes by returning almost
    // nothing, and an absent text fails too.
    const auto bounded = [&](const std::optional<std::string>& text) {
        // "…" is three bytes of UTF-8 and one unit of what is shown.
        return text.has_value() && text->size() <= limit + 2 && text->size() > limit / 2;
    };

    TazuCoreCustomerFieldWrapper field(std::make_shared<const core::CustomerField>(
        huge, true, false, false, core::FieldServerType::Text, huge, huge, huge, std::nullopt, nullptr, huge, huge,
        std::nullopt));
    TazuCoreClarificationFieldWrapper clarification(
        std::make_shared<const core::ClarificationField>(huge, std::nullopt, nullptr, huge, huge, huge, huge));
    TazuCorePaymentMethodWrapper methodWrapper(std::make_shared<const core::PaymentMethod>(
        false, core::WalletSaveMode::AskCustomerBeforeSave, "card", huge,
        core::PaymentMethod::Translations{{"title", huge}}, false, std::nullopt, std::nullopt,
        core::PaymentMethod::CustomerFields{}, nullptr, std::vector<std::string>{}, core::PaymentMethodType::Card));
    TazuCoreSavedAccountWrapper saved(
        std::make_shared<const core::SavedAccount>(1, huge, "visa", "tok", nullptr, std::string("visa")));
    core::PaymentFields fields;
    fields.paymentMassage = huge;
    fields.completeFields = core::Payment::CompleteFields{std::make_shared<core::CompleteField>(huge, huge, huge)};
    TazuCorePaymentWrapper payment(std::make_shared<const core::Payment>(fields));
    // Answers whatever key it is asked for with the same long text, as a string, as a message and
    // as the text of a link, so the three paths through the adapter are tested with one stub.
    struct Manager final : core::StringResourceManager {
        // Inside the initializer's parentheses the name means the parameter, outside them the
        // member, so the argument is moved into the field.
        explicit Manager(std::string text) : text(std::move(text)) {}
        std::shared_ptr<const core::LinkMessage> getLinkMessageByKey(const std::string&) const override {
            return std::make_shared<const core::LinkMessage>(
                text, core::LinkMessage::Links{std::make_shared<const core::Link>("https://t", text)});
        }
        std::optional<std::string> getStringByKey(const std::string&) const override { return text; }
        std::string text;
    };
    StringResourceManagerAdapter strings(std::make_shared<const Manager>(huge));
    const auto link = strings.getLinkMessageByKey("policy");
    const auto complete = (*payment.paymentCompleteFields())[0];

    // Each row pairs a getter's result with a label for the failure output. A new getter whose
    // text is shown on screen needs its own row here to be covered.
    const std::pair<const char*, std::optional<std::string>> shown[] = {
        {"field label", field.label()},
        {"field hint", field.hint()},
        {"field placeholder", field.placeholder()},
        {"field error message", field.errorMessage()},
        {"clarification label", clarification.defaultLabel()},
        {"clarification hint", clarification.defaultHint()},
        {"clarification placeholder", clarification.defaultPlaceholder()},
        {"clarification error message", clarification.defaultErrorMessage()},
        {"method name", methodWrapper.name()},
        {"method translation", methodWrapper.translations()[0].second},
        {"saved card number", saved.number()},
        {"payment message", payment.paymentMassage()},
        {"complete field label", complete->defaultLabel()},
        {"complete field value", complete->value()},
        {"translation", strings.getStringByKey("title")},
        {"link message", link->message()},
        {"link text", (*link->messageLinks())[0]->messageLink()},
    };
    // Prints the size and not the text, which could be a megabyte long on failure; 0 is printed
    // for an absent text.
    for (const auto& [what, text] : shown) EXPECT_TRUE(bounded(text)) << what << ": " << (text ? text->size() : 0);

    // What goes back to the provider, or says what a value is, is never cut.
    EXPECT_EQ(field.name(), huge);
    EXPECT_EQ(field.errorMessageKey(), huge);
    EXPECT_EQ(clarification.name(), huge);
    // The same object's label and value are in the table above and must be cut, so the limit
    // applies per getter and not to the object as a whole.
    EXPECT_EQ(complete->name(), huge);
}

TEST(CoreObjectAdapters, ValidationServiceAnswersAsTheCoreValidators) {
    CoreValidationService service;
    // Expected answers come from the core validators themselves, so the loop proves agreement and
    // not which texts are valid. The two long numbers differ in the last digit only: their Luhn
    // sums are 80 and 79, so just the first is divisible by 10.
    for (const std::string text : {"ALEX MORGAN", "alex", "", "A B", "4242424242424242", "4242424242424241", "0"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(service.isCardHolderNameValid(text), core::CardHolderNameValidator().isValid(text));
        EXPECT_EQ(service.isPanValidatorValid(text), core::PanValidator().isValid(text));
    }
    // One fixed answer is needed as well, since the loop would also pass if both sides refused
    // every number.
    EXPECT_TRUE(service.isPanValidatorValid("4242424242424242"));
}

TEST(CoreObjectAdapters, ExpiryFactoryNeverFailsOnIncompleteText) {
    struct Case {
        std::string text;
        bool valid;
        std::optional<std::int32_t> month;
        std::optional<std::int32_t> year;
    };
    // Month and year appear together or not at all: "12/" gives neither, although its month is
    // complete. "13/30" can be split, so both numbers are reported while the expiry is invalid;
    // having a month therefore does not mean that it is valid.
    const std::vector<Case> cases = {
        {"12/30", true, 12, 30}, {"1230", true, 12, 30}, {"", false, std::nullopt, std::nullopt},
        {"1", false, std::nullopt, std::nullopt}, {"12/", false, std::nullopt, std::nullopt},
        {"ab/cd", false, std::nullopt, std::nullopt}, {"13/30", false, 13, 30},
        {"123", false, std::nullopt, std::nullopt},
    };
    CardExpiryFabric fabric;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared outside the assertion because the macro runs its statement in a scope of its
        // own, and the result is needed afterwards. Bad text must give an object that says it is
        // invalid, never an exception or null.
        std::shared_ptr<const mobileSDK_UI::CardExpiry> expiry;
        ASSERT_NO_THROW(expiry = fabric.createCardExpiry(c.text));
        ASSERT_NE(expiry, nullptr);
        EXPECT_EQ(expiry->isValid(), c.valid);
        EXPECT_EQ(expiry->expiryMonth(), c.month);
        EXPECT_EQ(expiry->expiryYear(), c.year);
    }
}

TEST(CoreObjectAdapters, RecipientAndAdditionalFieldAdapters) {
    auto record = std::make_shared<RecipientInfo>();
    record->walletId = "w";
    record->stateCode = "CA";
    RecipientInfoWrapper wrapper(record);
    EXPECT_EQ(wrapper.walletId(), "w");
    EXPECT_EQ(wrapper.stateCode(), "CA");
    EXPECT_EQ(wrapper.pan(), std::nullopt);
    // The record is changed after the wrapper was built, and the next line expects to see the new
    // value. The wrapper reads the shared record on each call, so copying the fields at
    // construction would break this.
    record->pan = "5555";
    EXPECT_EQ(wrapper.pan(), "5555");

    AdditionalFieldWrapper field("email", "a@b.c");
    EXPECT_EQ(field.name(), "email");
    EXPECT_EQ(field.value(), "a@b.c");
}

}  // namespace
}  // namespace zelvoSDK
