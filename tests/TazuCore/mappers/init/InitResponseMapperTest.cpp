/*
 * Checks the path from the JSON text of an init answer to the InitResponse: which payment methods
 * are offered and in what order, and what the customer fields, texts, saved cards, logos and
 * payment hold. The helper mapAnswer decodes the text and passes it to a mapper that makeMapper
 * assembles from smaller ones. Several tests read the same long answer, kRealisticAnswer, but each
 * maps it afresh, so none depends on another. The rest use short answers with parts missing and
 * the mock answers.
 */
#include "TazuCore/mappers/init/InitResponseMapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "TazuCore/data/source/network/mock/response/MockResponses.h"
#include "TazuCore/domain/entities/SdkExpiry.h"
#include "TazuCore/manager/CardTypesManager.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core {
namespace {

// The smaller mappers are the real ones, not doubles, so a failure in these tests may come from
// one of them and not from InitResponseMapper itself.
InitResponseMapper makeMapper() {
    auto json = std::make_shared<const Json>();
    return InitResponseMapper(
        std::make_shared<const PaymentMapper>(json, std::make_shared<const ValidatorMapper>()),
        std::make_shared<const InitResponseTranslationsMapper>(json),
        std::make_shared<const InitPaymentSavedAccountsMapper>());
}

// A failed read is reported with the decoder's message, and an empty answer is mapped in its place
// so that no missing result is dereferenced.
InitResponse mapAnswer(std::string_view text) {
    const auto api = Json().decodeFromString<ApiInitResponse>(text);
    EXPECT_TRUE(api.ok()) << api.error().message;
    return makeMapper().transform(api.ok() ? *api : ApiInitResponse{});
}

// Lets a test compare the offered methods and their order in one check. A method without a code
// shows up as an empty string.
std::vector<std::string> codes(const InitResponse& response) {
    std::vector<std::string> out;
    for (const auto& method : response.paymentMethods) out.push_back(method->code);
    return out;
}

// An answer as the provider sends it: saved cards (one with an expiry nobody can read), server
// texts with link messages (one of them where a customer field looks up its error text), methods
// the customer may and may not be offered, and a customer field that carries only its name.
constexpr std::string_view kRealisticAnswer = R"json({
  "status": "success",
  "sid": "01JB7K4MQ2X9D3F8RTVW5N6PHZ",
  "cardTypes": {"visa": "Visa", "mastercard": "Mastercard", "mir": "Mir"},
  "paymentMethods": {
    "1": {
      "id": 1, "wallet_mode_ask": 1, "wallet_save_mode": 0, "code": "card", "name": "Card payments",
      "family": "card", "vat_info": false, "icons": {"default": "https://icons.test/card.svg"},
      "translations": {"title": "Bank card"},
      "card_types": [
        {"code": "visa", "regExp": "^4\\d{12}(?:\\d{3}){0,2}$", "minLength": 13, "maxLength": 19, "luhn": true},
        {"code": "mastercard", "regExp": "^5[1-5]\\d{14}$", "minLength": 16, "maxLength": 16}
      ],
      "banks": [{"id": 3, "name": "Test bank", "logo": "https://l.test/b.png", "nativeName": "Test"}],
      "customer_fields": [
        {"name": "email", "required": true, "type": "email", "label": "E-mail", "validator": "Email"},
        {"name": "customer_phone", "required": false, "hidden": true, "type": "tel", "validator": "MobilePhone"},
        {"name": "comment"}
      ]
    },
    "201": {"code": "google_pay_host", "name": "Google Pay", "payment_url": "https://pay.test/gp"},
    "87": {"code": "apple_pay_core", "name": "Apple Pay", "wallet_mode_ask": 2, "wallet_save_mode": 2},
    "300": {"code": "qiwi", "name": "Wallet", "payment_url": "https://pay.test/qiwi", "vat_info": true},
    "301": {"code": "yandex", "name": "No page", "payment_url": ""},
    "302": {"code": "paypal", "name": "No page either"},
    "303": {"name": "No code", "payment_url": "https://pay.test/nocode"},
    "304": {"name": "No code, no page"}
  },
  "translations": {
    "title": "Payment",
    "message_invalid_email": "Enter a valid e-mail",
    "message_invalid_phone": "{\"message\":\"Enter a phone as in the rules\",\"links\":[{\"url\":\"https://rules.test\",\"message_link\":\"rules\"}]}",
    "agreement": "{\"message\":\"I accept the terms\",\"links\":[{\"url\":\"https://terms.test\",\"message_link\":\"terms\"}]}",
    "broken": "{\"message\": ",
    "spaced": " {\"message\":\"m\"}"
  },
  "savedAccounts": [
    {"id": 100501, "number": "555555******4444", "type": "card", "token": "t1",
     "additional": {"email": "", "card": {"holder": "TEST HOLDER", "expiry": "03\/26", "type": "mastercard"}}},
    {"id": 100502, "number": "424242******4242", "type": "card", "token": "t2",
     "additional": {"card": {"expiry": "ab/cd", "type": "visa"}}},
    {"number": "220000******0000", "additional": {}}
  ],
  "payment": {"status": "awaiting 3ds result", "id": "p1", "method": "card", "sum": 1000,
              "threeds2": {"redirect": {"url": "https://acs.test/creq", "params": {"creq": "x"}}},
              "acs_return_url": {"return_url": "https://return.test"}},
  "secureLogos": {"visa": "https://logos.test/visa.svg", "mastercard": "https://logos.test/mc.svg"}
})json";

TEST(InitResponseMapper, RealisticAnswerOffersTheRightMethodsInOrder) {
    const InitResponse response = mapAnswer(kRealisticAnswer);
    EXPECT_EQ(response.sid, "01JB7K4MQ2X9D3F8RTVW5N6PHZ");
    // Card and Apple Pay are offered without a payment_url. The entry google_pay_host is left out
    // although it has one. Of the others, those with a page stay, even the one without a code,
    // while yandex with its empty URL, paypal and entry 304 are dropped. Sorting the keys as text
    // would put 300 before 87 and so qiwi before apple_pay_core, which this check would catch.
    EXPECT_EQ(codes(response), (std::vector<std::string>{"card", "apple_pay_core", "qiwi", ""}));

    const auto& card = *response.paymentMethods[0];
    EXPECT_TRUE(card.walletModeAsk);
    // In the JSON, 0 stands for never saving and 2, as in the Apple Pay entry, for always saving.
    EXPECT_EQ(card.walletSaveMode, WalletSaveMode::NeverSaveCustomerPaymentData);
    EXPECT_EQ(card.name, "Card payments");
    EXPECT_EQ(card.iconUrl, "https://icons.test/card.svg");
    EXPECT_EQ(card.paymentMethodType, PaymentMethodType::Card);
    EXPECT_EQ(card.translations, (PaymentMethod::Translations{{"title", "Bank card"}}));
    ASSERT_NE(card.cardTypesManager, nullptr);
    EXPECT_EQ(card.cardTypesManager->cardTypes().size(), 2u);
    // The mastercard pattern asks for 16 digits, while this text has eight and a space, so search
    // has to accept a number that is still being typed. Null would mean that no type fits, hence
    // the fatal check before the pointer is used.
    ASSERT_NE(card.cardTypesManager->search("5555 5555"), nullptr);
    EXPECT_EQ(card.cardTypesManager->search("5555 5555")->code, "mastercard");
    // This list comes from the answer's top-level cardTypes, not from the method's own card_types:
    // mir is in it although the card method has no pattern for mir. Apple Pay gets the same list.
    EXPECT_EQ(card.availableCardTypes, (std::vector<std::string>{"visa", "mastercard", "mir"}));

    const auto& apple = *response.paymentMethods[1];
    EXPECT_FALSE(apple.walletModeAsk) << "only 1 sets the flag";
    EXPECT_EQ(apple.walletSaveMode, WalletSaveMode::AlwaysSaveCustomerPaymentData);
    // Without card_types there is no manager at all, not an empty one, so code that uses it has to
    // test the pointer first.
    EXPECT_EQ(apple.cardTypesManager, nullptr);
    EXPECT_TRUE(apple.customerFields.empty());
    EXPECT_EQ(apple.availableCardTypes, card.availableCardTypes);
    EXPECT_TRUE(apple.translations.empty());

    const auto& wallet = *response.paymentMethods[2];
    EXPECT_EQ(wallet.paymentMethodType, PaymentMethodType::Aps);
    EXPECT_TRUE(wallet.isVatInfo);
    // The qiwi entry has no wallet_save_mode, and the default is to ask the customer.
    EXPECT_EQ(wallet.walletSaveMode, WalletSaveMode::AskCustomerBeforeSave);
    EXPECT_EQ(response.paymentMethods[3]->paymentUrl, "https://pay.test/nocode");
    EXPECT_EQ(response.paymentMethods[3]->paymentMethodType, PaymentMethodType::Aps);
}

TEST(InitResponseMapper, RealisticAnswerCustomerFieldsTakeTheirErrorTexts) {
    const InitResponse response = mapAnswer(kRealisticAnswer);
    // A reference into a method that response keeps alive. Binding it straight to the result of
    // mapAnswer could leave it dangling, because that temporary ends with the statement.
    const auto& fields = response.paymentMethods[0]->customerFields;
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0]->errorMessage, "Enter a valid e-mail");
    EXPECT_NE(fields[0]->validator, nullptr);
    EXPECT_EQ(fields[1]->errorMessageKey, "message_invalid_phone");
    // In the answer this text is JSON inside a JSON string. It is first read into a link message,
    // and the field then takes the message's words, so the texts have to be ready by the time the
    // fields are mapped.
    EXPECT_EQ(fields[1]->errorMessage, "Enter a phone as in the rules") << "a link message's words, no failure";
    EXPECT_EQ(fields[1]->label, "customer_phone");
    EXPECT_EQ(fields[2]->name, "comment");
    EXPECT_EQ(fields[2]->errorMessageKey, "message_general_invalid");
    // The field comment names no validator and so gets the general key, for which the answer has
    // no text.
    EXPECT_EQ(fields[2]->errorMessage, std::nullopt);
    EXPECT_EQ(fields[2]->validator, nullptr);
}

TEST(InitResponseMapper, RealisticAnswerTextsSavedCardsLogosAndPayment) {
    const InitResponse response = mapAnswer(kRealisticAnswer);
    ASSERT_NE(response.translations, nullptr);
    const TranslationMap& texts = *response.translations;
    std::vector<std::string> keys;
    for (const auto& [key, value] : texts) keys.push_back(key);
    // The map gives its keys in the order the answer wrote them; a sorted one would start with
    // agreement.
    EXPECT_EQ(keys, (std::vector<std::string>{"title", "message_invalid_email", "message_invalid_phone", "agreement",
                                              "broken", "spaced"}));
    EXPECT_EQ(std::get<std::string>(*texts.get("title")), "Payment");
    // std::get throws when the variant holds the other type, so a link message that was kept as a
    // plain string fails the test here.
    const auto& agreement = std::get<std::shared_ptr<const LinkMessage>>(*texts.get("agreement"));
    EXPECT_EQ(agreement->message, "I accept the terms");
    ASSERT_TRUE(agreement->links && agreement->links->size() == 1);
    EXPECT_EQ((*agreement->links)[0]->url, "https://terms.test");
    EXPECT_EQ((*agreement->links)[0]->message, "terms");
    // A text that starts like JSON but cannot be read is kept unchanged as a plain string, and the
    // rest of the answer is still mapped.
    EXPECT_EQ(std::get<std::string>(*texts.get("broken")), "{\"message\": ");
    // The part after the blank is valid JSON, yet the leading blank alone is enough for the text
    // to stay a plain string.
    EXPECT_EQ(std::get<std::string>(*texts.get("spaced")), " {\"message\":\"m\"}");

    ASSERT_EQ(response.savedAccounts.size(), 3u);
    const auto& first = *response.savedAccounts[0];
    EXPECT_EQ(first.id, 100501);
    EXPECT_EQ(first.cardType, "mastercard");
    ASSERT_NE(first.cardExpiry, nullptr);
    // The answer writes this expiry as 03\/26; the backslash is a JSON escape for the slash and is
    // gone after decoding.
    EXPECT_EQ(first.cardExpiry->stringValue(), "03/26");
    EXPECT_EQ(response.savedAccounts[1]->id, 100502);
    EXPECT_EQ(response.savedAccounts[1]->cardExpiry, nullptr) << "unreadable expiry: that card has none";
    EXPECT_EQ(response.savedAccounts[1]->cardType, "visa");
    EXPECT_EQ(response.savedAccounts[2]->id, 0);

    EXPECT_EQ(response.secureLogos.size(), 2u);
    ASSERT_NE(response.payment, nullptr);
    EXPECT_EQ(response.payment->paymentFlow, PaymentFlow::D3S);
    ASSERT_NE(response.payment->threeds2, nullptr);
    ASSERT_TRUE(response.payment->threeds2->redirect.has_value());
    // The return URL stands outside threeds2 in the answer, under acs_return_url, and the mapping
    // joins it to the redirect.
    EXPECT_EQ(response.payment->threeds2->redirect->returnUrl, "https://return.test");
    EXPECT_TRUE(response.payment->json.has_value());
}

TEST(InitResponseMapper, AbsentPartsGiveEmptyOrAbsentValues) {
    struct Row {
        std::string what;
        std::string answer;
        // An empty translations object gives a map without entries, while an absent one gives a
        // null pointer.
        bool hasTranslations;
        std::size_t methods;
    };
    const std::vector<Row> rows{
        {"sid only", R"({"sid":"S"})", false, 0},
        {"empty saved accounts and texts", R"({"sid":"S","savedAccounts":[],"translations":{}})", true, 0},
        {"empty card types", R"({"cardTypes":{},"paymentMethods":{"1":{"code":"card","card_types":[]}}})", false, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const InitResponse response = mapAnswer(row.answer);
        EXPECT_EQ(response.translations != nullptr, row.hasTranslations);
        EXPECT_TRUE(response.savedAccounts.empty());
        EXPECT_TRUE(response.secureLogos.empty());
        EXPECT_EQ(response.payment, nullptr);
        // Fatal, and placed before the loop: with too few methods the loop would otherwise run
        // over nothing and pass.
        ASSERT_EQ(response.paymentMethods.size(), row.methods);
        for (const auto& method : response.paymentMethods) {
            // The one method in these rows has an empty card_types list, which gives a null
            // manager just as a missing list does.
            EXPECT_EQ(method->cardTypesManager, nullptr);
            EXPECT_TRUE(method->availableCardTypes.empty());
        }
    }
    EXPECT_EQ(mapAnswer("{}").sid, std::nullopt);
}

TEST(InitResponseMapper, MockAnswersMap) {
    const InitResponse plain = mapAnswer(mock::response::InitJson);
    // The codes and counts expected from here on mirror the mock answers, so a change to that data
    // has to be made here too.
    EXPECT_EQ(codes(plain), (std::vector<std::string>{"card", "apple_pay_core"}));
    EXPECT_EQ(plain.savedAccounts.size(), 2u);
    EXPECT_EQ(plain.savedAccounts[1]->cardExpiry->stringValue(), "12/27");
    EXPECT_EQ(plain.paymentMethods[0]->cardTypesManager->cardTypes().size(), 22u);

    const InitResponse all = mapAnswer(mock::response::InitWithCustomerFieldsAll);
    ASSERT_EQ(all.paymentMethods.size(), 2u);
    EXPECT_EQ(all.paymentMethods[0]->customerFields.size(), 9u);
    // The field is picked by position, so putting another one before it in the mock answer would
    // make this check look at the wrong field.
    EXPECT_EQ(all.paymentMethods[0]->customerFields[6]->errorMessageKey, "message_invalid_date_of_birth");

    const InitResponse withPayment = mapAnswer(mock::response::InitWithPayment);
    // This answer gives a payment and no methods, while kRealisticAnswer gives both, so the
    // presence of a payment does not tell whether methods are offered.
    EXPECT_TRUE(withPayment.paymentMethods.empty());
    ASSERT_NE(withPayment.payment, nullptr);
    EXPECT_EQ(withPayment.payment->status, PaymentStatus::Processing);
    EXPECT_EQ(withPayment.payment->sum, 123);
}

}  // namespace
}  // namespace tazu::core
