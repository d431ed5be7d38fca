// While the host's event loop idles after it made an SDK object, the QML types of the flow's
// screens are compiled in the engine its flows will be built by; when the last SDK object goes,
// what the warm-up held goes too.
#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include "tests/flow/FlowTestSupport.h"
#include "zelvoSDK/startup/QtHost.h"

namespace zelvoSDK::test {
namespace {

// The components the warm-up left in `engine`, and whether all of them are compiled.
struct Compiled {
    qsizetype count = 0;
    bool allReady = true;
};

Compiled compiledIn(const QQmlEngine& engine) {
    Compiled compiled;
    for (const auto* component : engine.findChildren<QQmlComponent*>()) {
        ++compiled.count;
        compiled.allReady = compiled.allReady && component->status() == QQmlComponent::Ready;
    }
    return compiled;
}

TEST(ViewsWarmUp, CompilesTheScreensWhileTheHostIdlesAndGoesWithTheLastSdkObject) {
    auto window = shownPhoneWindow();
    QQmlEngine& engine = engineFor(window->contentItem());
    ASSERT_EQ(compiledIn(engine).count, 0);

    auto first = std::make_unique<ZelvoSDK>(makeInteractor());
    // Nothing of it runs inside the constructor.
    EXPECT_EQ(compiledIn(engine).count, 0);
    auto second = std::make_unique<ZelvoSDK>(makeInteractor());
    // The root view and the seven screens of a flow that shows no web page.
    ASSERT_TRUE(waitFor([&] { return compiledIn(engine).count == 8 && compiledIn(engine).allReady; }))
        << compiledIn(engine).count << " compiled";

    // A flow over the window is built from them.
    Results results;
    second->presentPayment(window.get(), sampleOptions(MockModeType::FullSuccessFlow), results.completion());
    ASSERT_TRUE(zelvo::test::driveFlowUntil(*window, mobileSDK_UI::SDKScreen::PaymentMethods));
    closeAndConfirm(*window);
    ASSERT_TRUE(waitFor([&] { return results.got.size() == 1 && !zelvo::test::flowContainer(*window); }));

    first.reset();
    EXPECT_EQ(compiledIn(engine).count, 8);
    second.reset();
    EXPECT_EQ(compiledIn(engine).count, 0);
}

}  // namespace
}  // namespace zelvoSDK::test
