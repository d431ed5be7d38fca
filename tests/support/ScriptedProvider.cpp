/*
 * Builds the JSON and HTML bodies of a card sale as plain text and registers them by path on a
 * local HTTPS server. The status bodies nest: paymentRecord makes the inner object, statusAnswer
 * wraps it, and the 3-D Secure and clarification answers pass their own keys through both. The
 * sale's progress is not stored anywhere; the status handler derives it from the server's request
 * counts. Strings are joined, not serialized, so what a caller passes in must already be valid
 * where it lands.
 */
#include "tests/support/ScriptedProvider.h"

#include <utility>

namespace tazu::test {
namespace scripted {

// With a sid, its line is spliced in with its own trailing comma; with nullopt the key is absent
// rather than null, and the JSON stays well formed.
std::string initAnswer(const std::optional<std::string>& sid) {
    // In a raw string the doubled backslash stays doubled, and a JSON parser then reads it as one.
    // The visa pattern takes 4 plus 12 digits and up to two groups of 3, so 13, 16 or 19 digits,
    // within the lengths beside it.
    return R"json({
  "status": "success",)json" +
           (sid ? "\n  \"sid\": \"" + *sid + "\"," : std::string()) + R"json(
  "cardTypes": {},
  "paymentMethods": {
    "1": {
      "wallet_mode_ask": 1,
      "code": "card",
      "name": "Card payments",
      "family": "",
      "vat_info": false,
      "payment_url": "https://api.example.test/payment/card",
      "icons": null,
      "card_types": [
        {"code": "visa", "regExp": "^4\\d{12}(?:\\d{3}){0,2}$", "minLength": 13, "maxLength": 19},
        {"code": "mastercard", "regExp": "^5[1-5]\\d{14}$", "minLength": 16, "maxLength": 16}
      ],
      "banks": [],
      "customer_fields": [
        {"name": "first_name", "required": true, "hidden": false, "type": "text", "label": "First name"}
      ]
    }
  },
  "translations": {"title": "Payment"},
  "savedAccounts": [],
  "payment": null,
  "secureLogos": {}
})json";
}

// Carries no payment outcome; that comes from the status path. The payment_id equals the id in
// paymentRecord, so keep the two in step.
const std::string kSaleAnswer = R"json({
  "status": "success",
  "request": {
    "request_id": "6a1f0c3e9b2d4f5a8c7e1d0b3a9f2e4c-00000001",
    "general": {"project_id": 627, "payment_id": "test_payment"}
  }
})json";

std::string statusAnswer(const std::string& status, const std::string& extra) {
    return R"json({
  "status": "success",
  "payment": )json" +
           paymentRecord(status, extra) + "\n}";
}

// The extra text goes between the comma after the currency and the last key. If not empty it must
// therefore end with a comma of its own; if empty, the record is still valid JSON.
std::string paymentRecord(const std::string& status, const std::string& extra) {
    return R"json({
    "status": ")json" +
           status + R"json(",
    "id": "test_payment",
    "date": "2026-12-14T10:15:00+0000",
    "method": "card",
    "method_name": "Card payments",
    "account": {"number": "424242******4242", "type": "visa", "card_holder": "ALEX MORGAN",
                "expiry_month": "12", "expiry_year": "2030"},
    "sum": 1000,
    "type": "purchase",
    "complete_fields": [],
    "currency": "USD",)json" +
           extra + R"json(
    "cascading_with_redirect": false
  })json";
}

// The form values go in unchanged, since slashes, plus signs, equals signs and blanks need no
// escaping in JSON.
std::string threeDSecureAnswer() {
    return statusAnswer("awaiting 3ds result", R"json(
    "acs": {
      "pa_req": ")json" + kPaReq + R"json(",
      "acs_url": ")json" + kAcsUrl + R"json(",
      "md": ")json" + kMd + R"json(",
      "TermUrl": ")json" + kTermUrl + R"json("
    },)json");
}

// Served and Refusing share one path and differ only in the port: Refusing names 8443, while the
// others use the https default.
std::string methodUrl(MethodPage page) {
    switch (page) {
        case MethodPage::Served: return "https://" + kAcsHost + kMethodPath;
        case MethodPage::Closing: return "https://" + kAcsHost + kClosingMethodPath;
        case MethodPage::Refusing: return "https://" + kAcsHost + ":" + std::to_string(kRefusingAcsPort) + kMethodPath;
        case MethodPage::Hanging: return "https://" + kAcsHost + kHangingMethodPath;
        case MethodPage::Loading: return "https://" + kAcsHost + kLoadingMethodPath;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// Has the same payment status as threeDSecureAnswer; the threeds2 key in place of acs is what
// tells the two steps apart.
std::string frictionlessAnswer(const std::string& url) {
    return statusAnswer("awaiting 3ds result", R"json(
    "threeds2": {
      "iframe": {
        "url": ")json" + url + R"json(",
        "params": {"threeDSMethodData": "eyJ0aHJlZURTU2VydmVyVHJhbnNJRCI6IjNhYzdjYWE3In0"}
      }
    },)json");
}

std::string clarificationAnswer() {
    return statusAnswer("awaiting clarification", R"json(
    "clarification_fields": [
      {"name": "avs_data.avs_post_code", "validator": "AvsPostCode", "default_label": "Postal code"},
      {"name": "avs_data.avs_street_address", "validator": "", "default_label": "Street address"}
    ],)json");
}

const std::string kClarificationAnswer =
    R"json({"status": "success", "payment": {"status": "processing", "id": "test_payment"}})json";

// The form's action repeats kTermUrl, so a change to one needs the same change in the other.
const std::string kAcsPage = R"html(<!DOCTYPE html>
<html><body><form method="post" action="https://api.example.test/3ds/return?payment=test_payment">
<input type="hidden" name="PaRes" value="bW9jay1wYXJlcw=="><button type="submit">Submit</button>
</form></body></html>
)html";

const std::string kMethodPage = R"html(<!DOCTYPE html>
<html><head><title>loading</title></head><body>
<script>document.title = "shown";</script>
</body></html>
)html";

// The default https port is left out of the image's address: 443 gives "acs.example.test", 9000
// gives "acs.example.test:9000".
std::string loadingMethodPage(std::uint16_t port) {
    const std::string host = port == 443 ? kAcsHost : kAcsHost + ":" + std::to_string(port);
    return R"html(<!DOCTYPE html>
<html><head><title>loading</title></head><body>
<h1>)html" + kMethodPageText + R"html(</h1>
<p><label>One-time code <input name="code"></label></p>
<img src="https://)html" + host + kMethodImagePath + R"html(" alt="">
<script>document.title = "shown";</script>
</body></html>
)html";
}

// Has the shape of a route() entry, so tests can compare the two directly.
std::string api(const std::string& path) { return "POST " + kApiHost + " " + path; }

}  // namespace scripted

using namespace scripted;

ScriptedProvider::ScriptedProvider(std::string acsPage, std::uint16_t port)
    : server(TestCertificates::shared(), port) {
    server.on(kInit, ScriptedReply::json(initAnswer(kSid)));
    server.on(kSale, ScriptedReply::json(kSaleAnswer));
    // The latest stage is tested first because counts never fall: once clarification is posted,
    // the ACS count is still above zero. The server records a request before calling its handler,
    // so the first status request already sees a count of 1 and gets "processing"; later ones get
    // 3-D Secure until the ACS page is requested.
    server.on(kStatus, [this](const RecordedRequest&) {
        if (server.requestCount(kClarification) > 0) return ScriptedReply::json(statusAnswer("success"));
        if (server.requestCount(kAcsPath) > 0) return ScriptedReply::json(clarificationAnswer());
        if (server.requestCount(kStatus) == 1) return ScriptedReply::json(statusAnswer("processing"));
        return ScriptedReply::json(threeDSecureAnswer());
    });
    server.on(kClarification, ScriptedReply::json(kClarificationAnswer));
    server.on(kNotification, ScriptedReply::json(R"json({"status": "success"})json"));
    server.on(kAcsPath, ScriptedReply::html(std::move(acsPage)));
    server.on(kMethodPath, ScriptedReply::html(kMethodPage));
    server.on(kClosingMethodPath, ScriptedReply::close());
    server.on(kHangingMethodPath, ScriptedReply::hold());
    // The server member is already listening here, so port() gives the real port even when 0 was
    // asked for.
    server.on(kLoadingMethodPath, ScriptedReply::html(loadingMethodPage(server.port())));
    server.on(kMethodImagePath, ScriptedReply::hold());
}

DecliningProvider::DecliningProvider(const std::string& message) {
    // The message goes out as a JSON string; quotes and backslashes would need escaping.
    server.on(kInit, ScriptedReply::json(initAnswer(kSid)));
    server.on(kSale, ScriptedReply::json(kSaleAnswer));
    // The extra key brings the trailing comma that paymentRecord needs.
    server.on(kStatus, ScriptedReply::json(statusAnswer("decline", "\n    \"payment_message\": \"" + message + "\",")));
}

// Queries are left out, so a request for kAcsUrl is listed with "/acs/v1/pareq" alone. A request
// without a Host header shows "?" in its place.
std::vector<std::string> ScriptedProvider::route() const {
    std::vector<std::string> seen;
    for (const auto& request : server.requests()) {
        seen.push_back(request.method + " " + request.header("Host").value_or("?") + " " + request.path);
    }
    return seen;
}

}  // namespace tazu::test
