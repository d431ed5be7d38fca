// A host's process ends when the host returns from main, whatever its flow showed, and while
// the SDK still prepares its screens: here a window made in C++ (so the SDK built the screens with
// a QML engine of its own) showed the merchant's logo, which Qt Quick reads on a thread of that
// engine.
#include <QStringList>

#include <gtest/gtest.h>

#include "tests/support/qt/FlowDriver.h"
#include "tests/support/qt/HostProcess.h"

namespace {

TEST(HostProcess, EndsAfterAFlowThatShowedTheLogoHoweverTheHostStops) {
    struct Row {
        const char* name;
        const char* host;
    };
    const Row rows[] = {
        {"the application quits on the window's close", "quit"},
        {"the application goes while the flow is shown", "destroyed"},
        {"exec() was never called", "noexec"},
        {"the application quits while the SDK prepares its screens", "warming"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Longer than the host waits for its flow's logo.
        EXPECT_TRUE(zelvo::test::hostEndsWithZero(QStringLiteral(ZELVO_EXITING_HOST),
                                                  QStringList{QString::fromLatin1(row.host)},
                                                  2 * zelvo::test::kEventBoundMs));
    }
}

}  // namespace
