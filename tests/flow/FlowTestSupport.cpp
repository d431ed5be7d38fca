#include "tests/flow/FlowTestSupport.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>

namespace zelvoSDK::test {

void PresentedFlow::SetUp() {
    window.resize(390, 844);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

void PresentedFlow::TearDown() {
    // Whatever a failed test left shown goes before the next test starts.
    if (auto* shown = container()) delete shown;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace zelvoSDK::test
