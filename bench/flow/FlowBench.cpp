// A whole payment flow through the entry class and the real screens, offscreen, in mock mode with
// waits that end at once: how long until the first frame of the payment-methods screen (and,
// apart, for the first flow of the process, which loads the SDK's QML types), how long a decline
// with a long provider message takes to show, how much CPU one whole flow costs, the peak
// resident memory of the process, and whether memory stays flat over many flows.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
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

double currentRssMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double heapInUseMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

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

// Mock options whose payment id and description are `idBytes` and `descriptionBytes` long (the
// sample's own when zero).
std::shared_ptr<zelvoSDK::PaymentOptions> optionsWithTexts(std::size_t idBytes, std::size_t descriptionBytes) {
    if (idBytes == 0 && descriptionBytes == 0) return zelvo::test::sampleOptions(zelvoSDK::MockModeType::FullSuccessFlow);
    auto options = std::make_shared<zelvoSDK::PaymentOptions>(
        627, idBytes ? std::string(idBytes, '7') : std::string("bench_payment_1"), 1000, "USD",
        descriptionBytes ? std::optional<std::string>(std::string(descriptionBytes, 'd')) : std::nullopt, "bench_customer",
        std::nullopt, std::nullopt);
    options->setSignature("bench-signature");
    options->setMockModeType(zelvoSDK::MockModeType::FullSuccessFlow);
    return options;
}

// Under callgrind, dumps the instructions of every thread since the last zeroing with `label`;
// nothing elsewhere.
void dumpInstructions(const char* label) {
    if (RUNNING_ON_VALGRIND) CALLGRIND_DUMP_STATS_AT(label);
}

// The total of the newest dump callgrind wrote for this process into the working directory
// (callgrind.out.<pid>.<n>, or the name given by --callgrind-out-file), or -1 when there is none.
long long lastDumpedInstructions() {
    if (!RUNNING_ON_VALGRIND) return -1;
    namespace fs = std::filesystem;
    fs::path newest;
    fs::file_time_type newestTime{};
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::current_path(), error)) {
        const auto name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.rfind("callgrind.out", 0) != 0) continue;
        if (name.find(std::to_string(getpid())) == std::string::npos) continue;
        if (newest.empty() || entry.last_write_time() > newestTime) {
            newest = entry.path();
            newestTime = entry.last_write_time();
        }
    }
    std::ifstream dump(newest);
    std::string line;
    long long total = -1;
    while (std::getline(dump, line)) {
        // The sum of the dump's costs; its "summary" may still hold other threads' costs from
        // before the zeroing.
        if (line.rfind("totals:", 0) == 0) total = std::stoll(line.substr(line.find(':') + 1));
    }
    return total;
}

// Runs the event loop, with nothing else to do, for `ms`: a host whose window waits for the
// customer to tap Pay. Gives the longest time in milliseconds between two ticks of a 4 ms timer
// of the host's: 4 when nothing else held the loop.
double idleFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QTimer turn;
    auto last = std::chrono::steady_clock::now();
    double longestMs = 0;
    QObject::connect(&turn, &QTimer::timeout, [&] {
        const auto now = std::chrono::steady_clock::now();
        longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    });
    turn.setTimerType(Qt::PreciseTimer);
    turn.start(4);
    loop.exec();
    return longestMs;
}

// Arguments: the payment id's and the description's length in bytes (zero: the sample's own),
// and how long the host's window waits, idle, between the SDK's making and the first tap on Pay.
// The first flow of the process is the one that meets every first use (QML types, fonts,
// pictures): its CPU and, under `valgrind --tool=callgrind` (collecting from the start: the
// type loader's thread counts too), its instructions up to the frame are reported apart, beside
// a later flow's (the third). Those are meaningful only for the first benchmark of the process:
// run one at a time with a filter.
void BM_FirstFrameOfThePaymentMethodsScreen(benchmark::State& state) {
    static bool firstOfTheProcess = true;
    const bool countsFirstFlow = std::exchange(firstOfTheProcess, false);
    const double beforeStage = processCpuSeconds();
    Stage stage;
    const double idleStart = processCpuSeconds();
    // Callgrind runs the code about fifty times slower: the wait grows with it.
    const double longestIdleTurnMs = idleFor(static_cast<int>(state.range(2)) * (RUNNING_ON_VALGRIND ? 50 : 1));
    const double idleCpuMs = (processCpuSeconds() - idleStart) * 1000;
    const double stageCpuMs = (idleStart - beforeStage) * 1000;
    auto options = optionsWithTexts(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    double firstFlowMs = -1;
    double firstFlowCpuMs = -1;
    long long firstFlowInstructions = -1;
    long long laterFlowInstructions = -1;
    std::vector<double> laterFlowCpuMs;
    for (auto _ : state) {
        bool done = false;
        // The first flow, and the third as a later one (as in BM_LaterMockFlowInstructions).
        const bool counted = laterFlowCpuMs.size() == 0 || laterFlowCpuMs.size() == 2;
        const auto start = std::chrono::steady_clock::now();
        auto end = start;
        double cpuEnd = 0;
        const double cpuStart = processCpuSeconds();
        if (counted) CALLGRIND_ZERO_STATS;
        zelvo::bench::FirstFrameWatch firstFrame(stage.window, SDKScreen::PaymentMethods, [&] {
            cpuEnd = processCpuSeconds();
            end = std::chrono::steady_clock::now();
            if (counted) dumpInstructions(firstFlowMs < 0 ? "first flow" : "later flow");
        });
        stage.sdk.presentPayment(&stage.window, options, [&](const zelvoSDK::PaymentResult&) { done = true; });
        const bool shown = firstFrame.wait(600'000);
        if (counted && shown) (firstFlowMs < 0 ? firstFlowInstructions : laterFlowInstructions) = lastDumpedInstructions();
        if (!shown || !closeAndWait(stage, done)) {
            state.SkipWithError("the payment-methods screen did not show");
            return;
        }
        const double seconds = std::chrono::duration<double>(end - start).count();
        if (firstFlowMs < 0) {
            firstFlowMs = seconds * 1000;
            firstFlowCpuMs = (cpuEnd - cpuStart) * 1000;
            laterFlowCpuMs.push_back(-1);
        } else {
            laterFlowCpuMs.push_back((cpuEnd - cpuStart) * 1000);
        }
        state.SetIterationTime(seconds);
    }
    state.counters["peak_rss_mb"] = peakRssMegabytes();
    if (!countsFirstFlow) return;
    state.counters["first_flow_ms"] = firstFlowMs;
    state.counters["first_flow_cpu_ms"] = firstFlowCpuMs;
    if (laterFlowCpuMs.size() > 1) {
        laterFlowCpuMs.erase(laterFlowCpuMs.begin());
        std::sort(laterFlowCpuMs.begin(), laterFlowCpuMs.end());
        state.counters["later_flow_cpu_ms"] = laterFlowCpuMs[laterFlowCpuMs.size() / 2];
    }
    // What the process spent before the tap: making the window and the SDK, then the idle wait.
    state.counters["setup_cpu_ms"] = stageCpuMs;
    state.counters["idle_cpu_ms"] = idleCpuMs;
    // The longest the host's event loop waited meanwhile (for the SDK's preparations, say).
    state.counters["longest_idle_turn_ms"] = longestIdleTurnMs;
    if (firstFlowInstructions >= 0) state.counters["first_flow_instructions"] = static_cast<double>(firstFlowInstructions);
    if (laterFlowInstructions >= 0) state.counters["later_flow_instructions"] = static_cast<double>(laterFlowInstructions);
}
// The customer taps Pay two seconds after the host made the SDK, or at once.
BENCHMARK(BM_FirstFrameOfThePaymentMethodsScreen)
    ->ArgNames({"id_bytes", "description_bytes", "idle_ms"})
    ->Args({0, 0, 2000})
    ->Args({0, 0, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
// A megabyte of payment id or description, as a careless host may pass.
BENCHMARK(BM_FirstFrameOfThePaymentMethodsScreen)
    ->ArgNames({"id_bytes", "description_bytes", "idle_ms"})
    ->Args({0, 1 << 20, 0})
    ->Args({1 << 20, 0, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Argument: the length in bytes of the provider's decline message. The time runs from the
// provider's "/status" request, which it answers with the decline, to the first frame of the
// decline screen; the flow runs against a local provider, through the real transport.
void BM_FirstFrameOfTheDeclineScreen(benchmark::State& state) {
    const std::string sentence = "Declined by the issuer, please contact your bank. ";
    std::string message;
    while (message.size() < static_cast<std::size_t>(state.range(0))) message += sentence;
    tazu::test::DecliningProvider provider(message.substr(0, std::max<std::size_t>(state.range(0), 1)));
    std::atomic<std::chrono::steady_clock::time_point::rep> asked{0};
    provider.server.onRequestReceived([&](const tazu::test::RecordedRequest& request) {
        if (request.path == tazu::test::scripted::kStatus) asked = std::chrono::steady_clock::now().time_since_epoch().count();
    });
    auto settings = zelvo::test::fastFlowSettings();
    settings.transport = std::make_shared<const tazu::core::CurlTransport>(provider.server.transportOptions());
    zelvoSDK::ZelvoSDK sdk(std::make_shared<zelvoSDK::SDKInteractor>(
        tazu::core::TAZUCoreSessionConfig::release(tazu::test::scripted::kApiHost, "ws.example.test"), settings));
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    for (auto _ : state) {
        asked = 0;
        bool done = false;
        auto end = std::chrono::steady_clock::now();
        zelvo::bench::FirstFrameWatch firstFrame(window, SDKScreen::DeclineResult,
                                                 [&] { end = std::chrono::steady_clock::now(); });
        auto options = std::make_shared<zelvoSDK::PaymentOptions>(627, "test_payment", 1000, "USD");
        options->paymentInfo()->customerId = "customer-7";
        options->setSignature("c2lnbmF0dXJl");
        sdk.presentPayment(&window, options, [&](const zelvoSDK::PaymentResult&) { done = true; });
        (void)zelvo::test::driveFlowUntil(window, SDKScreen::DeclineResult, 600'000);
        const bool shown = firstFrame.wait(600'000);
        auto* viewModel = flowRootViewModel(window);
        if (!shown || asked == 0 || !viewModel) {
            state.SkipWithError("the decline screen did not show");
            return;
        }
        viewModel->dispatch(RootIntent{RootIntent::DeclineScreenIntent{mobileSDK_UI::ResultDeclineScreenIntent::Close}});
        if (!waitFor([&] { return done && !flowContainer(window); })) {
            state.SkipWithError("the flow did not end");
            return;
        }
        const auto start = std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(asked.load()));
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_FirstFrameOfTheDeclineScreen)
    ->ArgName("message_bytes")
    ->Arg(50)
    ->Arg(256 << 10)
    ->Arg(1 << 20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Plays one whole mock flow to its success screen and closes it, each screen answered once it has
// been drawn, and nothing of the harness's running in between (the tests' driver checks the flow
// every 10 ms, each check a turn of the event loop of its own, and answered screens before they
// were built when its checks came first); the error when it could not.
const char* playToSuccess(Stage& stage, const std::shared_ptr<zelvoSDK::PaymentOptions>& options,
                          int timeoutMs = 10'000) {
    bool done = false;
    stage.sdk.presentPayment(&stage.window, options, [&](const zelvoSDK::PaymentResult&) { done = true; });
    if (!zelvo::bench::answerScreensOnceShown(stage.window, SDKScreen::SuccessResult, timeoutMs)) {
        return "the flow did not reach its success screen";
    }
    flowRootViewModel(stage.window)
        ->dispatch(RootIntent{RootIntent::SuccessScreenIntent{mobileSDK_UI::ResultSuccessScreenIntent::Close}});
    if (!zelvo::bench::waitQuietly([&] { return done && !flowContainer(stage.window); }, timeoutMs)) {
        return "the flow did not end";
    }
    return nullptr;
}

void BM_WholeMockFlowCpu(benchmark::State& state) {
    Stage stage;
    auto options = zelvo::test::sampleOptions(zelvoSDK::MockModeType::FullSuccessFlow);
    for (auto _ : state) {
        const double start = processCpuSeconds();
        if (const char* error = playToSuccess(stage, options)) {
            state.SkipWithError(error);
            return;
        }
        state.SetIterationTime(processCpuSeconds() - start);
    }
    state.counters["peak_rss_mb"] = peakRssMegabytes();
}
BENCHMARK(BM_WholeMockFlowCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The third mock flow of the process, after two that load the QML types and fill Qt's caches:
// its CPU, and under `valgrind --tool=callgrind --collect-atstart=no` its instructions alone
// (the waits are long because callgrind runs the code about fifty times slower).
void BM_LaterMockFlowInstructions(benchmark::State& state) {
    constexpr int kSlowMs = 600'000;
    Stage stage;
    auto options = zelvo::test::sampleOptions(zelvoSDK::MockModeType::FullSuccessFlow);
    for (int flow = 0; flow < 2; ++flow) {
        if (const char* error = playToSuccess(stage, options, kSlowMs)) {
            state.SkipWithError(error);
            return;
        }
    }
    for (auto _ : state) {
        const double start = processCpuSeconds();
        CALLGRIND_TOGGLE_COLLECT;
        const char* error = playToSuccess(stage, options, kSlowMs);
        CALLGRIND_TOGGLE_COLLECT;
        if (error) {
            state.SkipWithError(error);
            return;
        }
        state.SetIterationTime(processCpuSeconds() - start);
    }
}
BENCHMARK(BM_LaterMockFlowInstructions)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Argument: the length in bytes of each text of a regular recurring registration (start date,
// expiry, time, scheduled payment id), as a host may pass them. On the customer-fields screen, one
// letter typed into the first field and deleted again, each key followed by the state changes it
// causes; the CPU per pair of keystrokes.
void BM_KeystrokeWithRecurringTexts(benchmark::State& state) {
    Stage stage;
    auto options = zelvo::test::sampleOptions(zelvoSDK::MockModeType::FullSuccessFlow);
    if (const auto bytes = static_cast<std::size_t>(state.range(0))) {
        const std::string text(bytes, '1');
        options->setRecurrentInfo(std::make_shared<zelvoSDK::RecurrentInfo>(
            true, zelvoSDK::RecurrentType::R, text, text, text, zelvoSDK::RecurrentPeriod::Month, 1, text, text, text));
    } else {
        options->setRecurrentInfo(std::make_shared<zelvoSDK::RecurrentInfo>(
            true, zelvoSDK::RecurrentType::R, "05", "03", "2030", zelvoSDK::RecurrentPeriod::Month, 1, "10:00:00",
            "05-03-2027", "schedule-1"));
    }
    bool done = false;
    stage.sdk.presentPayment(&stage.window, options, [&](const zelvoSDK::PaymentResult&) { done = true; });
    QQuickItem* input = nullptr;
    const bool shown = zelvo::test::driveFlowUntil(stage.window, SDKScreen::CustomerFields, 600'000) &&
                       waitFor(
                           [&] {
                               auto* field = zelvo::test::findShownItem(flowContainer(stage.window), "first_name");
                               input = field ? zelvo::test::findShownItem(field, "textInput") : nullptr;
                               return input != nullptr;
                           },
                           600'000);
    if (!shown) {
        state.SkipWithError("the customer-fields screen did not show");
        return;
    }
    input->forceActiveFocus();
    const QString before = input->property("text").toString();
    // Once untimed: the first keystroke of the process sets up Qt's key tables.
    QTest::keyClick(&stage.window, Qt::Key_A);
    QTest::keyClick(&stage.window, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    bool reached = true;
    for (auto _ : state) {
        const double start = processCpuSeconds();
        QTest::keyClick(&stage.window, Qt::Key_A);
        QCoreApplication::processEvents();
        reached = reached && input->property("text").toString().size() == before.size() + 1;
        QTest::keyClick(&stage.window, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        state.SetIterationTime(processCpuSeconds() - start);
    }
    if (!reached || input->property("text").toString() != before) state.SkipWithError("the keys did not reach the field");
    if (!closeAndWait(stage, done)) state.SkipWithError("the flow did not end");
}
BENCHMARK(BM_KeystrokeWithRecurringTexts)
    ->ArgName("text_bytes")
    ->Arg(0)
    ->Arg(1 << 20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// 200 whole flows in one process; the resident set and the heap in use after flows 10, 100 and
// 200 show whether each flow leaves something behind.
void BM_MemoryOverTwoHundredFlows(benchmark::State& state) {
    Stage stage;
    auto options = zelvo::test::sampleOptions(zelvoSDK::MockModeType::FullSuccessFlow);
    for (auto _ : state) {
        for (int flow = 1; flow <= 200; ++flow) {
            if (const char* error = playToSuccess(stage, options)) {
                state.SkipWithError(error);
                return;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (flow == 10 || flow == 100 || flow == 200) {
                const std::string at = std::to_string(flow);
                state.counters["rss_mb_at_" + at] = currentRssMegabytes();
                state.counters["heap_mb_at_" + at] = heapInUseMegabytes();
            }
        }
    }
    state.counters["kb_per_flow_after_10"] =
        (state.counters["rss_mb_at_200"] - state.counters["rss_mb_at_10"]) * 1024.0 / 190.0;
    state.counters["heap_kb_per_flow_after_10"] =
        (state.counters["heap_mb_at_200"] - state.counters["heap_mb_at_10"]) * 1024.0 / 190.0;
}
BENCHMARK(BM_MemoryOverTwoHundredFlows)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
