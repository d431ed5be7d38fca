// A small host application: opens a core session in mock mode (or against an API host given on
// the command line) and runs one new-card sale from "/init" to the final status, printing every
// event the core reports with the time it arrived.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include "TazuCore/TAZUCoreSession.h"
#include "TazuCore/TAZUCoreSessionConfig.h"
#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/base/runtime/Runtime.h"
#include "TazuCore/domain/entities/CardDate.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/domain/entities/clarification/ClarificationFieldValue.h"
#include "TazuCore/domain/entities/customer/CustomerFieldValue.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "TazuCore/domain/entities/payment/PaymentStatus.h"
#include "TazuCore/domain/interactors/init/InitDelegate.h"
#include "TazuCore/domain/interactors/init/InitInteractor.h"
#include "TazuCore/domain/interactors/init/InitRequest.h"
#include "TazuCore/domain/interactors/pay/PayDelegate.h"
#include "TazuCore/domain/interactors/pay/PayInteractor.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusInteractor.h"
#include "TazuCore/domain/interactors/pay/card/sale/NewCardSaleRequest.h"
#include "TazuCore/utils/Duration.h"
#include "TazuCore/utils/Log.h"
#include "demo/SampleCustomer.h"

namespace {

using namespace tazu::core;

// The defaults describe a run without arguments: mock mode, the success flow, two-second steps.
// `decline` and `stepMillis` are read only while `apiHost` is unset, so with a host given they are
// still checked but change nothing.
struct Options {
    bool decline = false;
    std::int64_t stepMillis = 2000;
    std::optional<std::string> apiHost;
    bool debug = false;
};

void usage() {
    std::cout << "usage: demo_host [--flow success|decline] [--step-ms N] [--api-host HOST] [--debug]\n"
                 "  --flow      which scripted mock flow to play (default success)\n"
                 "  --step-ms   duration of each scripted processing step in ms (default 2000)\n"
                 "  --api-host  run against this API host over HTTPS instead of mock mode\n"
                 "  --debug     a debug session: the HTTP traffic (secrets masked) and the core's\n"
                 "              debug lines go to standard error\n";
}

// Walks the arguments once, left to right, starting after the program name. An unknown option, a
// missing value or a value out of range gives nullopt, which `main` answers with the usage text
// and exit code 2. An option given twice keeps its last value.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the value that follows an option and advances the shared index `i`, so the loop
        // doesn't read that value as an option of its own. At the end of the arguments it leaves
        // `i` alone and returns nullopt.
        auto next = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--flow") {
            auto v = next();
            // The empty check comes first because reading `*v` without a value is undefined.
            if (!v || (*v != "success" && *v != "decline")) return std::nullopt;
            options.decline = *v == "decline";
        } else if (arg == "--step-ms") {
            auto v = next();
            if (!v) return std::nullopt;
            char* end = nullptr;
            long long ms = std::strtoll(v->c_str(), &end, 10);
            // `end` tells how far the number went: "abc" leaves it at the start and "20x" leaves
            // it on the "x", and both are refused. A number too large for long long is clamped by
            // strtoll to its maximum, so the upper limit of 600,000 ms (ten minutes) refuses it
            // without a look at errno.
            if (end == v->c_str() || *end != '\0' || ms < 0 || ms > 600'000) return std::nullopt;
            options.stepMillis = ms;
        } else if (arg == "--api-host") {
            options.apiHost = next();
            if (!options.apiHost || options.apiHost->empty()) return std::nullopt;
        } else if (arg == "--debug") {
            options.debug = true;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// Prints "[  1234 ms] event: details" relative to the start of the flow.
class EventLog {
public:
    // The line is put together in a local stream first, so the width of 6 applies to the
    // milliseconds only and std::cout keeps its own formatting. Without details the colon is left
    // out. std::endl flushes, so each event shows as it happens even when the output is a pipe.
    void print(std::string_view event, std::string_view details = {}) const {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
                      .count();
        std::ostringstream line;
        line << "[" << std::setw(6) << ms << " ms] " << event;
        if (!details.empty()) line << ": " << details;
        std::cout << line.str() << std::endl;
    }

private:
    // Taken when the log is constructed, which for `DemoFlow` is just before `start`. The clock is
    // steady, so a change of the system time doesn't bend the printed times.
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

using zelvo::demo::sampleValueFor;

// Plays the customer by reacting to callbacks: `start` opens the session, `onInitReceived` leads
// to `pay`, requests for fields or a bank page are answered at once, and a final callback calls
// `finish`. It must be owned by a shared_ptr, since `shared_from_this` throws otherwise.
class DemoFlow : public InitDelegate, public PayDelegate, public std::enable_shared_from_this<DemoFlow> {
public:
    // The host owns the session and destroys it before the flow; no callback comes after that.
    DemoFlow(boost::asio::io_context& io, TAZUCoreSession& session) : io_(io), session_(session) {}

    // Meaningful once `io.run()` has returned; until `finish` is called it holds the failure
    // value.
    int exitCode() const { return exitCode_; }

    void start() {
        auto paymentInfo = PaymentInfo::create(627, "demo_payment_1", 1000, "USD");
        paymentInfo->customerId = "demo_customer";
        paymentInfo->paymentDescription = "Demo purchase";
        paymentInfo->signature = "demo-signature";
        log_.print("init", "opening the session");
        session_.getInitInteractor()->execute(
            std::make_shared<const InitRequest>(paymentInfo, nullptr, InitRequest::AdditionalFields{}),
            std::static_pointer_cast<InitDelegate>(shared_from_this()));
    }

    // InitDelegate
    void onInitReceived(PaymentMethods paymentMethods, SavedAccounts savedAccounts) override {
        std::ostringstream details;
        details << paymentMethods.size() << " payment methods, " << savedAccounts.size() << " saved cards";
        log_.print("onInitReceived", details.str());
        // The sale starts from here because it needs the opened session. The two lists are only
        // counted; the card comes from `pay`, not from the saved accounts.
        pay();
    }
    void onPaymentRestored(std::shared_ptr<Payment>) override { log_.print("onPaymentRestored"); }

    // PayDelegate
    void onPaymentCreated() override { log_.print("onPaymentCreated"); }
    void onCustomerFields(CustomerFields customerFields) override {
        std::ostringstream names;
        PayRequest::CustomerFieldValues values;
        for (const auto& field : customerFields) {
            // `values` is still empty for the first field only, as each value is added after its
            // name is written. Two fields therefore print as "first_name, last_name", with no
            // comma at either end.
            names << (values.empty() ? "" : ", ") << field->name;
            values.push_back(CustomerFieldValue::fromNameWithValue(field->name, sampleValueFor(field->name)));
        }
        log_.print("onCustomerFields", names.str() + " (filled in and sent)");
        session_.getPayInteractor()->sendCustomerFields(std::move(values));
    }
    void onThreeDSecure(std::shared_ptr<const ThreeDSecurePage> page, bool isCascading,
                        std::shared_ptr<Payment>) override {
        log_.print("onThreeDSecure", std::string(name(page->type)) + (isCascading ? ", cascading" : "") +
                                         " (the customer confirms on the bank page)");
        // No page is shown here: the page's return address is handed straight back, as if the
        // customer had come back from the bank. Without a return address nothing is sent.
        if (page->returnUrl) session_.getPayInteractor()->threeDSecureRedirectHandle(*page->returnUrl);
    }
    void onThreeDSecureRedirectComplete() override { log_.print("onThreeDSecureRedirectComplete"); }
    void onClarificationFields(ClarificationFields fields, std::shared_ptr<Payment>) override {
        std::ostringstream names;
        PaymentStatusInteractor::ClarificationFieldValues values;
        for (const auto& field : fields) {
            names << (values.empty() ? "" : ", ") << field->name;
            values.push_back(ClarificationFieldValue::fromNameWithValue(field->name, sampleValueFor(field->name)));
        }
        log_.print("onClarificationFields", names.str() + " (filled in and sent)");
        session_.getPayInteractor()->sendClarificationFields(std::move(values));
    }
    // A status by itself doesn't end the run; only the two completion callbacks and `onError` call
    // `finish`.
    void onStatusChanged(PaymentStatus status, std::shared_ptr<Payment>) override {
        log_.print("onStatusChanged", name(status));
    }
    void onCompleteWithSuccess(std::shared_ptr<Payment> payment) override {
        log_.print("onCompleteWithSuccess", "payment " + payment->id.value_or("?"));
        finish(0);
    }
    void onCompleteWithDecline(bool isTryAgain, std::optional<std::string> paymentMessage,
                               std::shared_ptr<Payment> payment) override {
        log_.print("onCompleteWithDecline", "payment " + payment->id.value_or("?") +
                                                (isTryAgain ? ", may try again" : "") +
                                                (paymentMessage ? ", message: " + *paymentMessage : ""));
        // A decline is a complete flow too, so it exits with 0 like a success. `isTryAgain` is
        // printed but no second attempt is made.
        finish(0);
    }
    void onError(ErrorCode code, const std::string& message) override {
        log_.print("onError", std::string(name(code)) + ": " + message);
        finish(1);
    }

private:
    void pay() {
        // A test card; the mock answers never look at it and nothing prints it.
        auto request = std::make_shared<NewCardSaleRequest>("123", "4242424242424242",
                                                             std::make_shared<const CardDate>(12, 2030), "ALEX MORGAN",
                                                             false, std::nullopt);
        log_.print("pay", "new-card sale");
        session_.getPayInteractor()->execute(request, std::static_pointer_cast<PayDelegate>(shared_from_this()));
    }

    // Stores the code before stopping the loop, because `main` reads it once `run` returns. `stop`
    // doesn't wait for queued handlers; those not yet started stay unrun.
    void finish(int code) {
        exitCode_ = code;
        io_.stop();
    }

    boost::asio::io_context& io_;
    TAZUCoreSession& session_;
    EventLog log_;
    // Starts as a failure, so only a flow that reached a completion callback can report 0.
    int exitCode_ = 1;
};

}  // namespace

int main(int argc, char** argv) {
    auto options = parseOptions(argc, argv);
    if (!options) {
        usage();
        return 2;
    }

    // Declared first and so destroyed last, after the config, session and flow that refer to it.
    boost::asio::io_context io;
    std::shared_ptr<TAZUCoreSessionConfig> config;
    if (options->apiHost) {
        // The single host from the command line fills both host parameters.
        config = options->debug ? TAZUCoreSessionConfig::debug(*options->apiHost, *options->apiHost)
                                : TAZUCoreSessionConfig::release(*options->apiHost, *options->apiHost);
        std::cout << "Running against https://" << *options->apiHost << "\n";
    } else {
        auto step = Duration::millis(options->stepMillis);
        config = options->decline ? TAZUCoreSessionConfig::mockFullDeclineFlow(step)
                                  : TAZUCoreSessionConfig::mockFullSuccessFlow(step);
        std::cout << "Mock mode, " << (options->decline ? "decline" : "success") << " flow, "
                  << options->stepMillis << " ms steps\n";
    }
    // The runtime carries this loop's executor and has to be in the config before the session is
    // built from it.
    config->runtime = std::make_shared<const Runtime>(Runtime::production(io.get_executor()));

    // A debug session writes its traffic log at the debug level, which the default sink (standard
    // error) shows only when asked to.
    if (options->debug) Log::setMinLevel(LogLevel::Debug);

    auto session = std::make_unique<TAZUCoreSession>(config);
    auto flow = std::make_shared<DemoFlow>(io, *session);
    // A host's main loop runs until the host ends it, whether or not the core has queued work.
    auto keepRunning = boost::asio::make_work_guard(io);
    flow->start();
    // Blocks until `finish` stops the loop; the work guard keeps it from returning merely because
    // it is idle.
    io.run();

    // The session goes before its main loop; nothing of it touches the loop afterwards.
    const int exitCode = flow->exitCode();
    // Explicit, because `flow` is declared after `session` and locals go in reverse order: left to
    // the end of scope, `main` would release the flow first, while the session could still call
    // it.
    session.reset();
    return exitCode;
}
