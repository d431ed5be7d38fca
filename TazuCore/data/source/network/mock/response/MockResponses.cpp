/*
 * Holds the texts a mock session is answered with: JSON for the opening, sale, status and
 * clarification calls, and one HTML page for the 3-D Secure 1 step. Pieces kept as character
 * arrays go through join into constexpr arrays, and view exposes each array as a public constant;
 * the two samples without shared pieces are plain literals. The payment samples all use the id
 * "id_1234567890", so they read as one payment seen at different moments. Nothing here parses the
 * JSON, so a misplaced comma still compiles and shows up only when the text is read into its
 * record.
 */
#include "TazuCore/data/source/network/mock/response/MockResponses.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tazu::core::mock::response {
namespace {

// The samples share pieces (session id, card types, the card account, the 3-D Secure data) and
// some differ in one value only. They are joined at compile time so the shared pieces cannot
// drift apart and every constant stays constant-initialised (safe to read during static init).
template <std::size_t... N>
consteval auto join(const char (&... parts)[N]) {
    // Each N counts its literal's terminating null, so the nulls are taken off and one is added
    // back for the end. For "ab" and "cde" that is 3 + 4 - 2 + 1 = 6: five characters and the
    // final null, which the zero-initialised array already holds.
    std::array<char, (N + ...) - sizeof...(N) + 1> out{};
    std::size_t at = 0;
    // The explicit length N - 1 leaves each part's null out of the joined text; a null copied
    // along would sit in the middle of the JSON. Parts must be character arrays: a std::array made
    // by an earlier join does not match the parameter type.
    for (std::string_view part : {std::string_view(parts, N - 1)...}) {
        for (char c : part) out[at++] = c;
    }
    return out;
}

// Leaves out the closing null, so the length is that of the text alone. The view only points into
// the array and owns nothing, so the array has to outlive it; the callers below pass constants of
// static storage duration.
template <std::size_t N>
constexpr std::string_view view(const std::array<char, N>& text) {
    return {text.data(), N - 1};
}

// Declared as an array, not a pointer or a view, because join takes its length from the type. The
// text has no quotes of its own: the pieces around it supply them. It fills "sid" in the three
// opening samples and ends the 3-D Secure return address.
constexpr char kSessionId[] = "01JB7K4MQ2X9D3F8RTVW5N6PHZ";

// Incomplete by itself: it ends in "sid=", and both places that use it put kSessionId directly
// after it. Text inserted between the two would become part of the session id.
constexpr char kTermUrl[] = "https://pay.mock.test/3ds/return?sid=";

// Used twice: as "md" in the 3-D Secure answers and as the hidden "MD" field of the sample page.
// Sharing one constant keeps the value posted back equal to the one handed out.
constexpr char kMd[] =
    "xKVi/y82XhzGbYv2Rqt1u+KHwBJEn61HLBcvUWq4GlHagv0H9cHAGNSLkCO/wfjkcFrv/NtRkwtWBUGHwavNz8Nnmv8L"
    "OFPRDYZp+Z8zMv8i0SMB2NLoIzsmKEUxmPWg8/B9oo3PTO21thoE";

// The compiler glues the adjacent literals together without a separator, so the JSON value is one
// unbroken string. The line splits are for the source only, and a piece can be rewrapped freely as
// long as no character is lost.
constexpr char kPaReq[] =
    "GI8K1uqlyhyCCcc/2JeZJVzRWpSsbJ1Dr5p4vdoWZup1qSjsqToZ2XvQqZQCvX3jjIuErycGBljcWwrGj2fUBp/gTGER"
    "9LW+SMk/GH5PvqKrGvfkZMms19nmEM7Qoj3ZMbr1A8OKvEYC+eFCxeiv9353v+QEHIvQlOGgdx5BakuZb1aB1VWSZV2l"
    "/vjW2hzcMGOwbjONVKHiD5svUaKbwgvTx9hLZKpwOhQIl4xzFSEb2Z8anD/dSDTZSlhpSeuM6/UMXRJR7os8xI6HDdji"
    "rDbFxdc3rFD8RtJdQD7BQXAC20Tst+AiaF8k5gbNmeVGodHede/5gr/R8gylDk+uF/ye9QF4FShtywMv7GRBH0RkwgBF"
    "ZtzDAYq4bDa04xCPPOZ6amSGSbIM458d4NdmYFZj5qAmufqLfR8+Y7cBDS8N8GaBrYbsLcgnvGpKaNtyXpKrE18ASzmA"
    "5PSO4HHXXCFTublH3EJzSvGOL2Ugp10E/JDTI85t";

// Card brands in the order the recogniser tries them: a number is given the first brand whose
// pattern matches, so the broad 9-prefix pattern of the Korean local cards comes last.
constexpr char kCardTypes[] = R"json([
      {"code": "visa", "regExp": "^4\\d{12}(?:\\d{3}){0,2}$", "minLength": 13, "maxLength": 19},
      {"code": "mastercard", "regExp": "^(?:5[1-5]\\d{4}|222[1-9]\\d{2}|22[3-9]\\d{3}|2[3-6]\\d{4}|27[01]\\d{3}|2720\\d{2})\\d{10}$", "minLength": 16, "maxLength": 16},
      {"code": "cup", "regExp": "^62\\d{14,17}$", "minLength": 16, "maxLength": 19},
      {"code": "discover", "regExp": "^(?:6011|64[4-9]\\d|65\\d{2})\\d{9,12}$", "minLength": 13, "maxLength": 16},
      {"code": "amex", "regExp": "^3[47]\\d{13}$", "minLength": 15, "maxLength": 15},
      {"code": "diners_club", "regExp": "^3(?:0[0-5]|[689]\\d)\\d{11}$", "minLength": 14, "maxLength": 14},
      {"code": "jcb", "regExp": "^35(?:2[89]|[3-8]\\d)\\d{12}$", "minLength": 16, "maxLength": 16},
      {"code": "switch", "regExp": "^(?:(?:4903|4905|4911|4936|6333|6759)\\d{2}|564182|633110)\\d{10,13}$", "minLength": 16, "maxLength": 19},
      {"code": "dankort", "regExp": "^5019\\d{12}$", "minLength": 16, "maxLength": 16},
      {"code": "rupay", "regExp": "^(?:508[5-9]|6069|607\\d|608[0-4]|65[23]\\d|8[12]\\d{2})\\d{12}$", "minLength": 16, "maxLength": 16},
      {"code": "maestro", "regExp": "^(?:5018|5020|5038|5893|6304|6759|676[1-3])\\d{9,16}$", "minLength": 13, "maxLength": 20},
      {"code": "solo", "regExp": "^(?:6334|6767)\\d{12}(?:\\d{2,3})?$", "minLength": 16, "maxLength": 19},
      {"code": "forbrugsforeningen", "regExp": "^600722\\d{10}$", "minLength": 16, "maxLength": 16},
      {"code": "laser", "regExp": "^(?:6304|6706|6709|6771)\\d{11,12}$", "minLength": 15, "maxLength": 16},
      {"code": "belcard", "regExp": "^9112\\d{12}$", "minLength": 16, "maxLength": 16},
      {"code": "mir", "regExp": "^220[0-4]\\d{12,15}$", "minLength": 16, "maxLength": 19},
      {"code": "napas", "regExp": "^9704\\d{12}$", "minLength": 16, "maxLength": 16},
      {"code": "uzcard", "regExp": "^8600\\d{12}$", "minLength": 16, "maxLength": 16},
      {"code": "humo", "regExp": "^9860\\d{12}$", "minLength": 16, "maxLength": 16},
      {"code": "troy", "regExp": "^9792\\d{12}$", "minLength": 16, "maxLength": 16},
      {"code": "prostir", "regExp": "^9804\\d{12}$", "minLength": 16, "maxLength": 16},
      {"code": "koreanlocalcard", "regExp": "^9\\d{15}$", "minLength": 16, "maxLength": 16}
    ])json";

// The project's card brands as the opening answer lists them: the brands of the card method,
// with their names. The new-card form accepts a number only when its brand is listed here.
constexpr char kProjectCardTypes[] = R"json({
    "visa": "Visa", "mastercard": "Mastercard", "cup": "China UnionPay", "discover": "Discover",
    "amex": "American Express", "diners_club": "Diners Club", "jcb": "JCB", "switch": "Switch",
    "dankort": "Dankort", "rupay": "RuPay", "maestro": "Maestro", "solo": "Solo",
    "forbrugsforeningen": "Forbrugsforeningen", "laser": "Laser", "belcard": "Belcard", "mir": "Mir",
    "napas": "Napas", "uzcard": "Uzcard", "humo": "Humo", "troy": "Troy", "prostir": "Prostir",
    "koreanlocalcard": "Korean local card"
  })json";

// The card method up to its customer fields, which differ between the init samples.
constexpr char kCardMethodOpen[] = R"json({
      "wallet_mode_ask": 1,
      "code": "card",
      "name": "Card payments",
      "family": "",
      "vat_info": false,
      "payment_url": "https://pay.mock.test/payment/card",
      "icons": null,
      "card_types": )json";

// A complete JSON object without a trailing comma; the sample that lists it adds the comma when
// another account follows. It appears in both openings that have saved accounts, and its masked
// number is the one kMastercardAccount shows for the payment.
constexpr char kSavedMastercard[] = R"json({
      "id": 100501,
      "number": "555555******4444",
      "type": "card",
      "token": "c4ee0497cadc2f23b3fe8047e3f801ff1e152729760bb627dfa96a67d84577bd",
      "last_deposit_date": "2022-05-17T12:26:27+0000",
      "tokenize_date": "2022-03-02T09:14:51+0000",
      "operation_type": "purchase",
      "additional": {
        "email": "",
        "phone": "",
        "country": "",
        "recurring_enable": false,
        "card": {
          "holder": "TEST HOLDER",
          "country": "RU",
          "bank_name": "Mock Test Bank",
          "type": "mastercard",
          "product_name": "Mastercard Standard",
          "expiry": "03/26"
        }
      }
    })json";

// Listed only in the plain opening sample, which therefore has two saved accounts where the
// all-fields sample has one. Its id differs from the Mastercard's, so the two entries can be told
// apart.
constexpr char kSavedVisa[] = R"json({
      "id": 100502,
      "number": "424242******4242",
      "type": "card",
      "token": "0508bbf8d1f3b56db7d56df41a6bee4e28ca0469a3fa2664a3f287b0fd7140bf",
      "last_deposit_date": "2022-04-11T16:03:12+0000",
      "tokenize_date": "2022-01-20T11:45:08+0000",
      "operation_type": "purchase",
      "additional": {
        "email": "",
        "phone": "",
        "country": "",
        "recurring_enable": false,
        "card": {
          "holder": "TEST HOLDER",
          "country": "US",
          "bank_name": "Mock Test Bank",
          "type": "visa",
          "product_name": "Visa Classic",
          "expiry": "12/27"
        }
      }
    })json";

// Both wallet methods of the ALL sample ask for the same three fields.
constexpr char kWalletFieldsAll[] = R"json([
        {"name": "first_name", "required": true, "hidden": false, "type": "text", "label": "First name"},
        {"name": "customer_phone", "required": true, "hidden": false, "type": "tel", "label": "Phone", "validator": "MobilePhone"},
        {"name": "email", "required": true, "hidden": false, "type": "email", "label": "E-mail", "validator": "Email"}
      ])json";

// The "account" of a payment, a different shape from a saved account: the expiry is split into
// "03" and "2026", while kSavedMastercard writes the same date as "03/26". Change both together to
// keep them one card.
constexpr char kMastercardAccount[] = R"json({
      "number": "555555******4444",
      "type": "mastercard",
      "card_holder": "TEST HOLDER",
      "expiry_month": "03",
      "expiry_year": "2026"
    })json";

// The default opening: a card method without customer fields, two wallet methods with their own
// field lists, two saved accounts and no payment. Text constants such as kSessionId get their
// quotes from the neighbouring pieces, while kProjectCardTypes, kCardTypes and the accounts are
// whole JSON values and go in bare. The comma after an inserted value opens the next piece, so
// removing a value means removing that comma too.
constexpr auto kInitJson = join(R"json({
  "status": "success",
  "sid": ")json", kSessionId, R"json(",
  "cardTypes": )json", kProjectCardTypes, R"json(,
  "paymentMethods": {
    "1": )json", kCardMethodOpen, kCardTypes, R"json(,
      "banks": [],
      "customer_fields": []
    },
    "201": {
      "wallet_mode_ask": 1,
      "code": "google_pay_host",
      "name": "GooglePay via Host",
      "family": "",
      "vat_info": true,
      "icons": null,
      "banks": [],
      "customer_fields": [
        {"name": "first_name", "required": true, "hidden": false, "type": "text", "label": "First name", "validator": "String255"},
        {"name": "last_name", "required": false, "hidden": true, "type": "text", "label": "Last name", "validator": "String255"},
        {"name": "country", "required": false, "hidden": false, "type": "text", "label": "Country", "validator": "String255"},
        {"name": "state", "required": false, "hidden": false, "type": "text", "label": "State", "validator": "String255"}
      ]
    },
    "87": {
      "wallet_mode_ask": 1,
      "code": "apple_pay_core",
      "name": "Apple Pay Integrated",
      "family": "",
      "translations": {"title": "Apple Pay"},
      "vat_info": true,
      "icons": null,
      "banks": [],
      "customer_fields": [
        {"name": "email", "required": true, "hidden": false, "type": "email", "label": "E-mail", "validator": "Email"},
        {"name": "first_name", "required": false, "hidden": false, "type": "text", "label": "First name", "validator": "String255"}
      ]
    }
  },
  "translations": {},
  "savedAccounts": [
    )json", kSavedMastercard, R"json(,
    )json", kSavedVisa, R"json(
  ],
  "payment": null,
  "secureLogos": {}
})json");

// The card method here asks for nine customer fields covering the types text, tel, email, date,
// password and number. One of them, "middle_name", is hidden and not required, so the sample also
// covers a field that is sent but not meant for display. The method keys "1", "201" and "87" and
// their codes match those of the default opening; the field lists and saved accounts differ.
constexpr auto kInitWithCustomerFieldsAll = join(R"json({
  "status": "success",
  "sid": ")json", kSessionId, R"json(",
  "cardTypes": )json", kProjectCardTypes, R"json(,
  "paymentMethods": {
    "1": )json", kCardMethodOpen, kCardTypes, R"json(,
      "banks": [],
      "customer_fields": [
        {"name": "first_name", "required": true, "hidden": false, "tokenize": true, "type": "text", "label": "First name"},
        {"name": "last_name", "required": false, "hidden": false, "type": "text", "label": "Last name"},
        {"name": "customer_phone", "required": true, "hidden": false, "type": "tel", "label": "Phone", "validator": "MobilePhone"},
        {"name": "email", "required": true, "hidden": false, "type": "email", "label": "E-mail", "validator": "Email"},
        {"name": "middle_name", "required": false, "hidden": true, "type": "text", "label": "Middle name"},
        {"name": "account_id", "required": false, "hidden": false, "type": "text", "label": "Account", "validator": "String255"},
        {"name": "Date", "required": true, "hidden": false, "type": "date", "label": "Date of birth", "validator": "Birthday"},
        {"name": "Type_password", "required": true, "hidden": false, "type": "password", "label": "Password"},
        {"name": "Number", "required": true, "hidden": false, "type": "number", "label": "Number"}
      ]
    },
    "201": {
      "wallet_mode_ask": 1,
      "code": "google_pay_host",
      "name": "GooglePay via Host",
      "family": "",
      "translations": {"title": "Google Pay"},
      "vat_info": true,
      "icons": null,
      "banks": [],
      "customer_fields": )json", kWalletFieldsAll, R"json(
    },
    "87": {
      "wallet_mode_ask": 1,
      "code": "apple_pay_core",
      "name": "Apple Pay Integrated",
      "family": "",
      "translations": {"title": "Apple Pay"},
      "vat_info": true,
      "icons": null,
      "banks": [],
      "customer_fields": )json", kWalletFieldsAll, R"json(
    }
  },
  "translations": {},
  "savedAccounts": [
    )json", kSavedMastercard, R"json(
  ],
  "payment": null,
  "secureLogos": {}
})json");

// An opening with a payment already in progress. It has no "paymentMethods" or "savedAccounts" key
// at all and an empty "cardTypes", so its record must read without them. The sum is 123 here but
// 1000 or 1031 in the status answers, although the payment id is the same.
constexpr auto kInitWithPayment = join(R"json({
  "status": "success",
  "sid": ")json", kSessionId, R"json(",
  "cardTypes": {},
  "translations": {},
  "payment": {
    "status": "processing",
    "id": "id_1234567890",
    "date": "2022-05-17T12:26:27+0000",
    "method": "card",
    "method_name": "Card payments",
    "account": )json", kMastercardAccount, R"json(,
    "sum": 123,
    "type": "purchase",
    "complete_fields": [],
    "currency": "RUB",
    "cascading_with_redirect": false
  },
  "secureLogos": {}
})json");

// The processing, success and decline answers differ in the payment's status only.
template <std::size_t N>
consteval auto cardPaymentStatus(const char (&status)[N]) {
    // The status goes between quotes that are already there, so callers pass bare text: "decline"
    // yields a payment status of "decline". The outer "status" stays "success" in all three
    // answers, since it describes the request; a declined payment is recognised by the inner one
    // only.
    return join(R"json({
  "status": "success",
  "payment": {
    "status": ")json", status, R"json(",
    "id": "id_1234567890",
    "date": "2022-05-17T12:26:27+0000",
    "method": "card",
    "method_name": "Card payments",
    "account": )json", kMastercardAccount, R"json(,
    "sum": 1000,
    "type": "purchase",
    "complete_fields": [],
    "currency": "RUB",
    "cascading_with_redirect": false,
    "sum_real": {"amount": 1000, "currency": "RUB"}
  }
})json");
}

// The argument's length is part of the template, so the array types can differ: "processing" has N
// = 11, while "success" and "decline" both have N = 8. Declaring the constants with auto takes
// care of that.
constexpr auto kCardPaymentStatusProcessing = cardPaymentStatus("processing");
constexpr auto kCardPaymentStatusSuccess = cardPaymentStatus("success");
constexpr auto kCardPaymentStatusDecline = cardPaymentStatus("decline");

// Asks for two more fields whose dotted names share the prefix "avs_data". The sum of 1031 USD
// matches SendClarificationSuccess, the answer to sending such fields, so the payment looks
// unchanged when it moves on to "processing".
constexpr auto kCardPaymentStatusAwaitingClarification = join(R"json({
  "status": "success",
  "payment": {
    "status": "awaiting clarification",
    "id": "id_1234567890",
    "date": "2022-05-17T12:26:27+0000",
    "method": "card",
    "method_name": "Card payments",
    "account": )json", kMastercardAccount, R"json(,
    "sum": 1031,
    "type": "purchase",
    "clarification_fields": [
      {
        "name": "avs_data.avs_post_code",
        "validator": "AvsPostCode",
        "default_label": "Postal code",
        "default_hint": "Postal code of the card's billing address",
        "default_placeholder": "Postal code",
        "default_error_message": "Enter a valid postal code"
      },
      {
        "name": "avs_data.avs_street_address",
        "validator": "",
        "default_label": "Street address",
        "default_hint": "Street address of the card's billing address",
        "default_placeholder": "Street address",
        "default_error_message": "Enter a valid street address"
      }
    ],
    "complete_fields": [],
    "currency": "USD",
    "cascading_with_redirect": false
  }
})json");

// The two 3-D Secure answers differ in the cascading flag only.
template <std::size_t N>
consteval auto cardPaymentStatusAwaiting3dsResult(const char (&cascading)[N]) {
    // The flag is inserted without quotes, so it must be the text true or false to become a JSON
    // boolean; any other word would break the document. The keys "pa_req" and "acs_url" are the
    // alternative spellings that ApiAcs accepts beside "paReq" and "acsUrl".
    return join(R"json({
  "status": "success",
  "payment": {
    "status": "awaiting 3ds result",
    "id": "id_1234567890",
    "date": "2022-05-17T12:26:27+0000",
    "method": "card",
    "method_name": "Card payments",
    "account": )json", kMastercardAccount, R"json(,
    "sum": 1031,
    "acs": {
      "pa_req": ")json", kPaReq, R"json(",
      "acs_url": "https://acs.mock.test/acs/v1/pareq?sid=7d5a2488c4205f7375a4ad93397d1d9469dcbc246490c136097c6a6e95c46599&tdsid=46396b94d395fb43c7632f9887405cbb",
      "md": ")json", kMd, R"json(",
      "TermUrl": ")json", kTermUrl, kSessionId, R"json("
    },
    "type": "purchase",
    "complete_fields": [],
    "currency": "USD",
    "cascading_with_redirect": )json", cascading, R"json(
  }
})json");
}

// Passed as text, not as bool, because join only takes character arrays. Here N is 6 for "false"
// and 5 for "true", which gives two arrays of different size.
constexpr auto kCardPaymentStatusAwaiting3dsResult = cardPaymentStatusAwaiting3dsResult("false");
constexpr auto kCardPaymentStatusAwaiting3dsResultCascading =
    cardPaymentStatusAwaiting3dsResult("true");

// A version 1 challenge page as an issuer would serve it: it posts the result back to the
// return address of the 3-D Secure answers, echoing their merchant data.
constexpr auto kAcsExamplePage = join(R"html(<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <title>3D Secure</title>
  <style>
    body { font-family: sans-serif; margin: 0; padding: 24px; color: #1d1d1f; }
    form { display: flex; flex-direction: column; gap: 12px; max-width: 360px; margin: 0 auto; }
    input[type=password] { padding: 10px; font-size: 16px; }
    .actions { display: flex; gap: 12px; }
    button { flex: 1; padding: 10px; font-size: 16px; }
  </style>
</head>
<body>
  <form method="post" action=")html", kTermUrl, kSessionId, R"html(">
    <h1>3D Secure</h1>
    <p>Mock Test Bank: enter the password sent to your phone to confirm the payment.</p>
    <input type="hidden" name="PaRes" value="bW9jay1wYXllci1hdXRoZW50aWNhdGlvbi1yZXNwb25zZQ==">
    <input type="hidden" name="MD" value=")html", kMd, R"html(">
    <label for="password">Password</label>
    <input type="password" id="password" name="password" autocomplete="one-time-code">
    <div class="actions">
      <button type="submit" name="action" value="submit">Submit</button>
      <button type="submit" name="action" value="cancel" formnovalidate>Cancel</button>
    </div>
  </form>
</body>
</html>
)html");

}  // namespace

// With constinit the build fails if an initialiser ever needs code at run time. A const at
// namespace scope is private to its source file unless an earlier declaration makes it extern, so
// a new sample needs its declaration in the header as well.
constinit const std::string_view InitJson = view(kInitJson);
constinit const std::string_view InitWithCustomerFieldsAll = view(kInitWithCustomerFieldsAll);
constinit const std::string_view InitWithPayment = view(kInitWithPayment);

// Only acknowledges the request: it carries ids but no payment and no outcome, which come from the
// later status polls. The mock payment source returns it for every sale, auth, verify and tokenize
// call, and its payment id is the one the status answers repeat.
constinit const std::string_view CardPaymentCreateSuccess = R"json({
  "status": "success",
  "request": {
    "request_id": "6a1f0c3e9b2d4f5a8c7e1d0b3a9f2e4c-mock-00000001",
    "general": {
      "project_id": 627,
      "payment_id": "id_1234567890"
    }
  }
})json";

constinit const std::string_view CardPaymentStatusProcessing = view(kCardPaymentStatusProcessing);
constinit const std::string_view CardPaymentStatusSuccess = view(kCardPaymentStatusSuccess);
constinit const std::string_view CardPaymentStatusDecline = view(kCardPaymentStatusDecline);
constinit const std::string_view CardPaymentStatusAwaitingClarification =
    view(kCardPaymentStatusAwaitingClarification);
// This view and the next cover the same 3-D Secure step; code that handles
// "cascading_with_redirect" needs both to be exercised.
constinit const std::string_view CardPaymentStatusAwaiting3dsResult =
    view(kCardPaymentStatusAwaiting3dsResult);
constinit const std::string_view CardPaymentStatusAwaiting3dsResultCascading =
    view(kCardPaymentStatusAwaiting3dsResultCascading);

// A shorter payment than in the status answers: it has no account, date or type, so whoever reads
// it must cope without them. The status is "processing", which means the result still has to be
// polled for.
constinit const std::string_view SendClarificationSuccess = R"json({
  "status": "success",
  "payment": {
    "status": "processing",
    "id": "id_1234567890",
    "method": "card",
    "method_name": "Card payments",
    "sum": 1031,
    "currency": "USD",
    "cascading_with_redirect": false
  }
})json";

// HTML, not JSON: it is handed out as it stands and never goes through readAnswer.
constinit const std::string_view AcsExamplePage = view(kAcsExamplePage);

}  // namespace tazu::core::mock::response
