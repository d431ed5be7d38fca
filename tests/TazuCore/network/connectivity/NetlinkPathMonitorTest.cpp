#include "TazuCore/network/connectivity/NetlinkPathMonitor.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include "TazuCore/network/connectivity/ConnectivityStatus.h"

namespace tazu::core {

// The machine's real routing tables: whatever they say, the first report arrives once the loop
// runs, and a stopped monitor leaves no work behind.
TEST(NetlinkPathMonitorTest, ReportsOnceTheLoopRunsAndStopsWithItsOwner) {
    boost::asio::io_context io;
    {
        ConnectivityStatus status(std::make_unique<NetlinkPathMonitor>(io.get_executor()));
        EXPECT_EQ(status.state(), ConnectivityStatusState::Unknown);
        io.run_one();
        EXPECT_NE(status.state(), ConnectivityStatusState::Unknown);
    }
    io.restart();
    io.run();  // returns only when the monitor's socket is closed and nothing is pending
}

}  // namespace tazu::core
