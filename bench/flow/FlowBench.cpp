// A whole payment flow through the entry class and the real screens, offscreen, in mock mode with
// waits that end at once: how long until the first frame of the payment-methods screen (and,
// apart, for the first flow of the process, which loads the SDK's QML types), how much CPU one
// whole flow costs, and the peak resident memory of the process.
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <memory>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include <benchmark/benchmark.h>

#include "TazuCore/TAZUCoreSessionConfig.h"
#include "mobileSDK_UI/root/RootIntent.h"
#include "tests/support/qt/FlowDriver.h"
#include "zelvoSDK/ZelvoSDK.h"

namespace {

using mobileSDK_UI::RootIntent;
using mobileSDK_UI::SDKScreen;
using zelvo::test::flowContainer;
using zelvo::test::flowRootViewModel;
using zelvo::test::flowScreen;
using zelvo::test::waitFor;

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double peakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Stage {
    Stage() {
        window.resize(390, 844);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    QQuickWindow window;
    zelvoSDK::ZelvoSDK sdk{std::make_shared<zelvoSDK::SDKInteractor>(
        tazu::core::TAZUCoreSessionConfig::release("api.bench", "ws.bench"), zelvo::test::fastFlowSettings())};
};

bool closeAndWait(Stage& stage, bool& done) {
    auto* viewModel = flowRootViewModel(stage.window);
    if (viewModel) {
        viewModel->dispatch(RootIntent{RootIntent::NavigationIntent{mobileSDK_UI::NavigationComponentIntent::Close}});
        viewModel->pressAlertButton(1);
    }
    return waitFor([&] { return done && !flowContainer(stage.window); });
}

void BM_FirstFrameOfThePaymentMethodsScreen(benchmark::State& state) {
    Stage stage;
    auto options = zelvo::test::sampleOptions(zelvoSDK::MockModeType::FullSuccessFlow);
    double firstFlowMs = -1;
    for (auto _ : state) {
        bool done = false;
        bool framed = false;
        bool methodsShown = false;
        const auto start = std::chrono::steady_clock::now();
        auto end = start;
        auto connection = QObject::connect(&stage.window, &QQuickWindow::frameSwapped, [&] {
            if (methodsShown && !framed) {
                framed = true;
                end = std::chrono::steady_clock::now();
            }
        });
        stage.sdk.presentPayment(&stage.window, options, [&](const zelvoSDK::PaymentResult&) { done = true; });
        const bool shown = waitFor([&] {
            methodsShown = methodsShown || flowScreen(stage.window) == SDKScreen::PaymentMethods;
            if (methodsShown && !framed) stage.window.update();
            return framed;
        });
        QObject::disconnect(connection);
        if (!shown || !closeAndWait(stage, done)) {
            state.SkipWithError("the payment-methods screen did not show");
            return;
        }
        const double seconds = std::chrono::duration<double>(end - start).count();
        if (firstFlowMs < 0) firstFlowMs = seconds * 1000;
        state.SetIterationTime(seconds);
    }
    // The first flow of the process builds the QML types; later ones find them in the engine.
    // Meaningful when this benchmark runs first (the default order).
    state.counters["first_flow_ms"] = firstFlowMs;
    state.counters["peak_rss_mb"] = peakRssMegabytes();
}
BENCHMARK(BM_FirstFrameOfThePaymentMethodsScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WholeMockFlowCpu(benchmark::State& state) {
    Stage stage;
    auto options = zelvo::test::sampleOptions(zelvoSDK::MockModeType::FullSuccessFlow);
    for (auto _ : state) {
        bool done = false;
        const double start = processCpuSeconds();
        stage.sdk.presentPayment(&stage.window, options, [&](const zelvoSDK::PaymentResult&) { done = true; });
        if (!zelvo::test::driveFlowUntil(stage.window, SDKScreen::SuccessResult) ||
            flowScreen(stage.window) != SDKScreen::SuccessResult) {
            state.SkipWithError("the flow did not reach its success screen");
            return;
        }
        flowRootViewModel(stage.window)
            ->dispatch(RootIntent{RootIntent::SuccessScreenIntent{mobileSDK_UI::ResultSuccessScreenIntent::Close}});
        if (!waitFor([&] { return done && !flowContainer(stage.window); })) {
            state.SkipWithError("the flow did not end");
            return;
        }
        state.SetIterationTime(processCpuSeconds() - start);
    }
    state.counters["peak_rss_mb"] = peakRssMegabytes();
}
BENCHMARK(BM_WholeMockFlowCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
