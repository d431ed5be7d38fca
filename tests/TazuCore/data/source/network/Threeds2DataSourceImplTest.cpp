/*
 * Posts form parameters through the data source and a Curl transport to a local HTTPS server, then
 * compares the returned page and the request the server recorded. One server, session and
 * io_context serve both rows, so each pass looks only at the newest recorded request.
 */
#include "TazuCore/data/source/network/Threeds2DataSourceImpl.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include "TazuCore/network/transport/CurlTransport.h"
#include "tests/support/RestSessionStack.h"
#include "tests/support/RunCoroutine.h"
#include "tests/support/TestHttpsServer.h"

namespace tazu::core {
namespace {

using test::ScriptedReply;

TEST(Threeds2DataSourceImplTest, PostsTheParametersAsTheyAreInTheirOrder) {
    struct Row {
        Threeds2DataSource::Params params;
        std::string expectedBody;
    };
    // Form encoding turns the space in "a b+c" into + and the literal + into %2B, giving a+b%2Bc.
    // An empty value still sends "z=", and no parameters at all send an empty body.
    std::vector<Row> rows{
        {{{"threeDSMethodData", "eyJ0aHJlZURT"}, {"creq", "a b+c"}, {"z", ""}},
         "threeDSMethodData=eyJ0aHJlZURT&creq=a+b%2Bc&z="},
        {{}, ""},
    };
    boost::asio::io_context io;
    test::TestHttpsServer server;
    server.on("/3ds2/method", ScriptedReply::html("<html>method</html>"));
    test::RestSessionStack session(std::make_shared<CurlTransport>(server.transportOptions()));
    Threeds2DataSourceImpl source(session.simpleNetworkClient);
    for (const auto& row : rows) {
        auto page = test::runCoroutine(io, source.loadThreeds2PageContent("https://acs.example.test/3ds2/method?x=1",
                                                                          row.params));
        ASSERT_TRUE(page.isSuccess());
        EXPECT_EQ(page.data(), "<html>method</html>");
        auto seen = server.requests().back();
        // The route is registered without a query, yet the query must arrive untouched.
        EXPECT_EQ(seen.target, "/3ds2/method?x=1");
        EXPECT_EQ(seen.body, row.expectedBody);
        EXPECT_EQ(seen.header("Content-Type"), "application/x-www-form-urlencoded; charset=UTF-8");
    }
}

}  // namespace
}  // namespace tazu::core
