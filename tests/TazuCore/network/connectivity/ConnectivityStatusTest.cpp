/*
 * Drives a ConnectivityStatus through a fake monitor and checks the state it exposes, the log
 * records it writes and the stop on destruction. The fake keeps its side of the conversation in a
 * Probe that the test owns. The Probe is declared before the status, so it can still be read once
 * the status and its monitor are gone.
 */
#include "TazuCore/network/connectivity/ConnectivityStatus.h"

#include <gtest/gtest.h>

#include "tests/support/FakePathMonitor.h"
#include "tests/support/LogCapture.h"

namespace tazu::core {
namespace {

using test::FakePathMonitor;

TEST(ConnectivityStatusTest, FollowsTheMonitorsReportsAndLogsEachOne) {
    test::LogCapture log;
    FakePathMonitor::Probe probe;
    ConnectivityStatus status(std::make_unique<FakePathMonitor>(probe));
    EXPECT_TRUE(probe.started);
    EXPECT_EQ(status.state(), ConnectivityStatusState::Unknown);

    struct Row {
        PathStatus report;
        ConnectivityStatusState expected;
    };
    // The repeated Satisfied has to give a second Connected record: every report is logged, not
    // just a change of state.
    std::vector<Row> rows{
        {PathStatus::Satisfied, ConnectivityStatusState::Connected},
        {PathStatus::Satisfied, ConnectivityStatusState::Connected},
        {PathStatus::Unsatisfied, ConnectivityStatusState::Disconnected},
        {PathStatus::Satisfied, ConnectivityStatusState::Connected},
    };
    for (const auto& row : rows) {
        test::report(probe, row.report);
        EXPECT_EQ(status.state(), row.expected);
    }
    EXPECT_EQ(log.messages("ConnectivityStatus"),
              (std::vector<std::string>{"Connected", "Connected", "Disconnected", "Connected"}));
    for (const auto& record : log.records()) EXPECT_EQ(record.level, LogLevel::Debug);
}

TEST(ConnectivityStatusTest, StopsItsMonitorWhenItGoes) {
    FakePathMonitor::Probe probe;
    {
        ConnectivityStatus status(std::make_unique<FakePathMonitor>(probe));
        EXPECT_FALSE(probe.stopped);
    }
    EXPECT_TRUE(probe.stopped);
    // With the handler cleared, a late report has nothing to call and can't reach the destroyed
    // status.
    EXPECT_FALSE(probe.handler);
}

}  // namespace
}  // namespace tazu::core
