#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TestHttpsServer.h"

// A provider and the issuer's ACS of a card sale, scripted on one local TLS server: the answers
// are the provider's wire format, the URLs are the production ones.
namespace tazu::test {

namespace scripted {

inline const std::string kApiHost = "api.example.test";
inline const std::string kAcsHost = "acs.example.test";
inline const std::string kSid = "01JC2W7Q3B5N8R4T6Y9XKZ1M0P";

inline const std::string kInit = "/v2/init";
inline const std::string kSale = "/v2/card/sale";
inline const std::string kStatus = "/v2/status";
inline const std::string kClarification = "/v2/clarification";
inline const std::string kNotification = "/v2/process/notification";
inline const std::string kAcsPath = "/acs/v1/pareq";

// The issuer's form data as the provider hands it over; the values need form encoding.
inline const std::string kAcsUrl = "https://acs.example.test/acs/v1/pareq?tdsid=46396b94d395fb43";
inline const std::string kTermUrl = "https://api.example.test/3ds/return?payment=test_payment";
inline const std::string kMd = "xKVi/y82XhzG+bYv2Rqt1u==";
inline const std::string kPaReq = "GI8K1uqlyhyC Ccc/2JeZJ+VzRW==";

std::string initAnswer(const std::optional<std::string>& sid);
extern const std::string kSaleAnswer;
// The provider's payment record in `status`, with `extra` keys after its common ones.
std::string paymentRecord(const std::string& status, const std::string& extra = "");
// A "/status" answer: the payment in `status`, with `extra` keys after its common ones.
std::string statusAnswer(const std::string& status, const std::string& extra = "");
std::string threeDSecureAnswer();

// The issuer's frictionless 3-D Secure 2 page, which the SDK fetches by posting its form data to
// its address: served as a page, closing the connection without an answer, at a port of the
// ACS host where nothing listens (a test's transport sends that port to a closed one), never
// answering, or served as a page with text of its own that goes on loading: its image at
// kMethodImagePath is never answered (a test may answer it later).
enum class MethodPage { Served, Closing, Refusing, Hanging, Loading };
inline const std::string kMethodPath = "/acs/v2/method";
inline const std::string kClosingMethodPath = "/acs/v2/method-closing";
inline const std::string kHangingMethodPath = "/acs/v2/method-hanging";
inline const std::string kLoadingMethodPath = "/acs/v2/method-loading";
inline const std::string kMethodImagePath = "/acs/v2/method-image";
inline constexpr std::uint16_t kRefusingAcsPort = 8443;
std::string methodUrl(MethodPage page);
// The frictionless page as served: blank, as such a page is, and titled "shown" once it runs.
extern const std::string kMethodPage;
// What the loading frictionless page says.
inline const std::string kMethodPageText = "Checking your card";
// The loading frictionless page, whose image the ACS host at `port` serves: it says
// kMethodPageText, has a field, and is titled "shown" once it runs, before its image came.
std::string loadingMethodPage(std::uint16_t port);
// A "/status" answer of a frictionless 3-D Secure 2 step at `url`.
std::string frictionlessAnswer(const std::string& url);
std::string clarificationAnswer();
extern const std::string kClarificationAnswer;
// The issuer's page: a form that the customer submits to the return address.
extern const std::string kAcsPage;
// "POST <api host> <path>".
std::string api(const std::string& path);

}  // namespace scripted

// "/v2/status" answers by how far the customer has got, so that the flow reads: processing,
// 3-D Secure, clarification, success. The issuer's frictionless pages are served too, for a test
// that answers "/v2/status" with them. Its server listens on `port`, or on an ephemeral one.
struct ScriptedProvider {
    explicit ScriptedProvider(std::string acsPage = scripted::kAcsPage, std::uint16_t port = 0);

    // Where every request went, in order: "method host path".
    std::vector<std::string> route() const;

    TestHttpsServer server;
};

// A provider that declines the card sale at once with `message` as its payment message.
struct DecliningProvider {
    explicit DecliningProvider(const std::string& message);

    TestHttpsServer server;
};

}  // namespace tazu::test
