// The payment-methods screen with many rows: the CPU of the process from `presentPayment` to the
// screen's first frame, with the "/init" answer listing 1 to 300 methods, or one card method and
// 1 to 300 saved cards, from a local TLS provider through the real transport. A cost that grows
// with the square of the rows shows here first.
#include <ctime>
#include <memory>
#include <string>

#include <QQuickWindow>
#include <QTest>
#include <valgrind/callgrind.h>

#include <benchmark/benchmark.h>

#include "TazuCore/TAZUCoreSessionConfig.h"
#include "TazuCore/network/transport/CurlTransport.h"
#include "bench/flow/FirstFrame.h"
#include "mobileSDK_UI/root/RootIntent.h"
#include "tests/support/ScriptedProvider.h"
#include "tests/support/qt/FlowDriver.h"
#include "zelvoSDK/ZelvoSDK.h"

namespace {

using mobileSDK_UI::RootIntent;
using mobileSDK_UI::SDKScreen;
namespace scripted = tazu::test::scripted;

constexpr int kLongWaitMs = 600'000;

double methodsCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::string cardMethodJson() {
    return R"json({
      "wallet_mode_ask": 1, "code": "card", "name": "Card payments", "family": "", "vat_info": false,
      "payment_url": "https://api.example.test/payment/card", "icons": null,
      "card_types": [
        {"code": "visa", "regExp": "^4\\d{12}(?:\\d{3}){0,2}$", "minLength": 13, "maxLength": 19}
      ],
      "banks": [], "customer_fields": []
    })json";
}

std::string bankMethodJson(int number) {
    const std::string n = std::to_string(number);
    return R"json({"wallet_mode_ask": 1, "code": "bank_)json" + n + R"json(", "name": "Bank )json" + n +
           R"json(", "family": "", "vat_info": false, "payment_url": "https://api.example.test/payment/bank_)json" + n +
           R"json(", "icons": null, "banks": [], "customer_fields": []})json";
}

std::string savedCardJson(int number) {
    std::string last = std::to_string(1000 + number % 9000);
    return R"json({"id": )json" + std::to_string(200000 + number) + R"json(, "number": "424242******)json" + last +
           R"json(", "type": "card", "token": "token-)json" + std::to_string(number) +
           R"json(", "operation_type": "purchase", "additional": {"email": "", "phone": "", "country": "",
           "recurring_enable": false, "card": {"holder": "ALEX MORGAN", "country": "US", "bank_name": "Bank",
           "type": "visa", "product_name": "Visa Classic", "expiry": "12/30"}}})json";
}

// One card method and `methods - 1` bank methods, or one card method and `savedCards` saved cards.
std::string initWithRows(int methods, int savedCards) {
    std::string answer = R"json({"status": "success", "sid": ")json" + scripted::kSid +
                         R"json(", "cardTypes": {"visa": "Visa"}, "paymentMethods": {"1": )json" + cardMethodJson();
    for (int i = 2; i <= methods; ++i) answer += ", \"" + std::to_string(i) + "\": " + bankMethodJson(i);
    answer += R"json(}, "translations": {}, "savedAccounts": [)json";
    for (int i = 1; i <= savedCards; ++i) answer += (i > 1 ? ", " : "") + savedCardJson(i);
    answer += R"json(], "payment": null, "secureLogos": {}})json";
    return answer;
}

// Plays one flow to the first frame of the methods screen and closes it; the CPU seconds of the
// process until that frame, or a negative number when the screen did not show. Under callgrind
// (--collect-atstart=no), `collect` counts the instructions of that stretch.
double methodsFirstFrameCpu(zelvoSDK::ZelvoSDK& sdk, QQuickWindow& window, bool collect) {
    auto options = std::make_shared<zelvoSDK::PaymentOptions>(627, "bench_payment", 1000, "USD");
    options->paymentInfo()->customerId = "bench_customer";
    options->setSignature("YmVuY2g=");
    bool done = false;
    double end = 0;
    zelvo::bench::FirstFrameWatch firstFrame(window, SDKScreen::PaymentMethods, [&] {
        end = methodsCpuSeconds();
        if (collect) CALLGRIND_TOGGLE_COLLECT;
    });
    if (collect) CALLGRIND_TOGGLE_COLLECT;
    const double start = methodsCpuSeconds();
    sdk.presentPayment(&window, options, [&](const zelvoSDK::PaymentResult&) { done = true; });
    const bool reached = firstFrame.wait(kLongWaitMs);
    if (collect && !reached) CALLGRIND_TOGGLE_COLLECT;
    if (auto* viewModel = zelvo::test::flowRootViewModel(window)) {
        viewModel->dispatch(RootIntent{RootIntent::NavigationIntent{mobileSDK_UI::NavigationComponentIntent::Close}});
        viewModel->pressAlertButton(1);
    }
    const bool ended = zelvo::test::waitFor([&] { return done && !zelvo::test::flowContainer(window); }, kLongWaitMs);
    return reached && ended ? end - start : -1;
}

// Arguments: the rows, and whether they are saved cards (1) or methods (0). One flow first, not
// counted, so that the QML types are loaded whatever ran before.
void BM_MethodsScreenFirstFrameCpu(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const bool savedCards = state.range(1) != 0;
    tazu::test::TestHttpsServer provider;
    provider.on(scripted::kInit, tazu::test::ScriptedReply::json(savedCards ? initWithRows(1, rows) : initWithRows(rows, 0)));
    auto settings = zelvo::test::fastFlowSettings();
    settings.transport = std::make_shared<const tazu::core::CurlTransport>(provider.transportOptions());
    zelvoSDK::ZelvoSDK sdk(std::make_shared<zelvoSDK::SDKInteractor>(
        tazu::core::TAZUCoreSessionConfig::release(scripted::kApiHost, "ws.example.test"), settings));
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    const double warmUp = methodsFirstFrameCpu(sdk, window, false);
    if (warmUp < 0) {
        state.SkipWithError("the payment-methods screen did not show");
        return;
    }
    for (auto _ : state) {
        const double seconds = methodsFirstFrameCpu(sdk, window, true);
        if (seconds < 0) {
            state.SkipWithError("the payment-methods screen did not show");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_MethodsScreenFirstFrameCpu)
    ->ArgNames({"rows", "saved_cards"})
    ->ArgsProduct({{1, 10, 30, 100, 300}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
