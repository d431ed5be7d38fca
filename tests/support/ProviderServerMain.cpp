// The scripted provider of the flow tests as a process of its own, for a host that reaches it by
// its production host names (a test gives those names 127.0.0.1 and trusts the test authority).
// Writes the authority's certificate to the file given, prints "ready" once it listens, prints
// every request it gets, and serves until its standard input closes or it is killed. With
// --restore, the session it opens carries the card payment under way, which a flow restores: its
// processing and 3-D Secure steps then come with no customer's step before them. With
// --frictionless OUTCOME, the 3-D Secure step is a frictionless page instead, at the address
// --method gives (served: a blank page; closing: the connection closes without an answer;
// refusing: the ACS host's port 8443, where nothing listens; hanging: never answered; loading:
// a page that says "Checking your card" and never finishes loading), and "/v2/status" answers
// OUTCOME (success or decline) once the time-out notification has come, or, with --at-once, to
// every status request after the one that gave the frictionless step.
// Usage: scripted_provider_server [--restore] [--frictionless success|decline
//        [--method served|closing|refusing|hanging|loading] [--at-once]]
//        <authority PEM file> [port, default 443] [issuer's page file]
#include <charconv>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "tests/support/ScriptedProvider.h"
#include "tests/support/TestCertificates.h"

namespace {

constexpr std::uint16_t kHttpsPort = 443;

std::optional<tazu::test::scripted::MethodPage> methodNamed(std::string_view name) {
    using tazu::test::scripted::MethodPage;
    if (name == "served") return MethodPage::Served;
    if (name == "closing") return MethodPage::Closing;
    if (name == "refusing") return MethodPage::Refusing;
    if (name == "hanging") return MethodPage::Hanging;
    if (name == "loading") return MethodPage::Loading;
    return std::nullopt;
}

bool parsePort(std::string_view text, std::uint16_t& port) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size() && port != 0;
}

}  // namespace

int main(int argc, char** argv) {
    using tazu::test::scripted::MethodPage;
    std::uint16_t port = kHttpsPort;
    bool restore = false;
    std::optional<std::string> frictionless;
    MethodPage method = MethodPage::Served;
    bool atOnce = false;
    bool known = true;
    for (; argc > 1 && std::string_view(argv[1]).starts_with("--"); --argc, ++argv) {
        const std::string_view option = argv[1];
        const std::string_view value = argc > 2 ? argv[2] : "";
        if (option == "--restore") {
            restore = true;
        } else if (option == "--frictionless" && (value == "success" || value == "decline")) {
            frictionless = std::string(value);
            --argc;
            ++argv;
        } else if (option == "--method" && methodNamed(value)) {
            method = *methodNamed(value);
            --argc;
            ++argv;
        } else if (option == "--at-once") {
            atOnce = true;
        } else {
            known = false;
        }
    }
    if (!known || argc < 2 || argc > 4 || (argc >= 3 && !parsePort(argv[2], port))) {
        std::cerr << "usage: scripted_provider_server [--restore] [--frictionless success|decline "
                     "[--method served|closing|refusing|hanging|loading] [--at-once]] <authority PEM file> "
                     "[port, default 443] [issuer's page file]"
                  << std::endl;
        return 2;
    }
    // A page of the issuer's own instead of the plain one, to meet it as a customer would.
    std::string acsPage = tazu::test::scripted::kAcsPage;
    if (argc == 4) {
        std::ifstream page(argv[3], std::ios::binary);
        std::ostringstream text;
        text << page.rdbuf();
        if (!page) {
            std::cerr << "cannot read the issuer's page from " << argv[3] << std::endl;
            return 2;
        }
        acsPage = text.str();
    }
    try {
        {
            std::ofstream authority(argv[1], std::ios::binary | std::ios::trunc);
            authority << tazu::test::TestCertificates::shared().caPem;
            if (!authority.flush()) {
                std::cerr << "cannot write the authority's certificate to " << argv[1] << std::endl;
                return 1;
            }
        }
        tazu::test::ScriptedProvider provider(std::move(acsPage), port);
        // The host's customer types a card into the real form, which takes only the brands the
        // provider says are connected; the flow tests pay by intent and need none.
        std::string init = tazu::test::scripted::initAnswer(tazu::test::scripted::kSid);
        const std::string none = R"("cardTypes": {})";
        init.replace(init.find(none), none.size(), R"("cardTypes": {"visa": "Visa", "mastercard": "Mastercard"})");
        if (restore) {
            const std::string noPayment = R"("payment": null)";
            init.replace(init.find(noPayment), noPayment.size(),
                         "\"payment\": " + tazu::test::scripted::paymentRecord("processing"));
        }
        provider.server.on(tazu::test::scripted::kInit, tazu::test::ScriptedReply::json(std::move(init)));
        if (frictionless) {
            using namespace tazu::test::scripted;
            const std::string decided = *frictionless == "success"
                                            ? statusAnswer("success")
                                            : statusAnswer("decline", "\n    \"payment_message\": \"Insufficient funds\",");
            provider.server.on(kStatus, [&provider, decided, atOnce, step = frictionlessAnswer(methodUrl(method))](
                                            const tazu::test::RecordedRequest&) {
                const auto asked = provider.server.requestCount(kStatus);
                if (provider.server.requestCount(kNotification) > 0 || (atOnce && asked > 2)) {
                    return tazu::test::ScriptedReply::json(decided);
                }
                if (asked == 1) return tazu::test::ScriptedReply::json(statusAnswer("processing"));
                return tazu::test::ScriptedReply::json(step);
            });
        }
        provider.server.onRequestReceived([](const tazu::test::RecordedRequest& request) {
            std::cout << "request: " << request.method << " " << request.header("Host").value_or("?") << " "
                      << request.path << std::endl;
        });
        std::cout << "ready on 127.0.0.1:" << provider.server.port() << std::endl;
        for (std::string line; std::getline(std::cin, line);) {
        }
    } catch (const std::exception& error) {
        // Binding a port below 1024 needs the right to, for one.
        std::cerr << "the provider cannot start: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}
