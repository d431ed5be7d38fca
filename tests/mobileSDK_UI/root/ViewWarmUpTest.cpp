#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "mobileSDK_UI/root/SDKScreen.h"
#include "mobileSDK_UI/root/ViewFactory.h"
#include "mobileSDK_UI/root/ViewWarmUp.h"

namespace mobileSDK_UI {
namespace {

// Whether `engine` has the screen's QML type compiled already: a component asked for
// asynchronously is ready at once only then.
bool compiledIn(QQmlEngine& engine, SDKScreen screen) {
    QQmlComponent probe(&engine, ViewFactory::screenSource(screen), QQmlComponent::Asynchronous);
    return probe.status() == QQmlComponent::Ready;
}

std::unique_ptr<QQmlEngine> moduleEngine() {
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    return engine;
}

// The warm-up begins nothing while its maker runs, then one step per turn of the event loop, so
// whatever else the loop has to do (the host's frames) comes between any two steps; at its end
// the engine has the root view's and the screens' types compiled, which a fresh engine has not.
TEST(ViewWarmUp, TakesOneStepPerTurnOfTheEventLoopAndLeavesTheScreensCompiled) {
    auto engine = moduleEngine();
    ViewWarmUp warmUp([&] { return engine.get(); });
    EXPECT_EQ(warmUp.stepsBegun(), 0u);

    std::vector<std::size_t> begunAtEachTurn;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] { begunAtEachTurn.push_back(warmUp.stepsBegun()); });
    turn.start(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return warmUp.isFinished(); }, 60'000));
    turn.stop();

    ASSERT_GT(begunAtEachTurn.size(), 1u);
    for (std::size_t index = 1; index < begunAtEachTurn.size(); ++index) {
        EXPECT_LE(begunAtEachTurn[index] - begunAtEachTurn[index - 1], 1u) << "at turn " << index;
    }
    EXPECT_EQ(warmUp.stepsBegun(), warmUp.stepCount());
    for (const auto screen : {SDKScreen::InitialLoading, SDKScreen::PaymentMethods, SDKScreen::Loading,
                              SDKScreen::SuccessResult, SDKScreen::DeclineResult, SDKScreen::CustomerFields}) {
        EXPECT_TRUE(compiledIn(*engine, screen)) << name(screen);
    }
    auto fresh = moduleEngine();
    EXPECT_FALSE(compiledIn(*fresh, SDKScreen::PaymentMethods));
}

// A warm-up that goes, finished or part way (while the font database fills on its thread, or
// while a type compiles), takes back everything it put in the engine and runs nothing more; one
// whose engine goes first is left with nothing to take back.
TEST(ViewWarmUp, LeavesNothingBehindWhenItGoesAtAnyStep) {
    struct Row {
        const char* name;
        std::function<bool(const ViewWarmUp&)> goesWhen;
    };
    const Row rows[] = {
        {"before its first step", [](const ViewWarmUp&) { return true; }},
        {"while the font database fills", [](const ViewWarmUp& warmUp) { return warmUp.stepsBegun() >= 2; }},
        {"while a type compiles",
         [](const ViewWarmUp& warmUp) { return warmUp.stepsBegun() + 3 >= warmUp.stepCount(); }},
        {"when it has finished", [](const ViewWarmUp& warmUp) { return warmUp.isFinished(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto engine = moduleEngine();
        auto warmUp = std::make_unique<ViewWarmUp>([&] { return engine.get(); });
        bool finished = false;
        QObject::connect(warmUp.get(), &ViewWarmUp::finished, [&] { finished = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return row.goesWhen(*warmUp); }, 60'000));
        const bool hadFinished = warmUp->isFinished();
        warmUp.reset();
        EXPECT_TRUE(engine->findChildren<QQmlComponent*>().isEmpty());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(finished, hadFinished);
        EXPECT_TRUE(engine->findChildren<QQmlComponent*>().isEmpty());
    }

    auto engine = moduleEngine();
    ViewWarmUp outlives([&] { return engine.get(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outlives.isFinished(); }, 60'000));
    engine.reset();
}

}  // namespace
}  // namespace mobileSDK_UI
