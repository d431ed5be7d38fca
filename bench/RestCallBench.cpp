// The cost of one REST call: the same "/init" POST with a 48 kB answer, sent to one local TLS
// server through bare libcurl (one reused easy handle: the floor), through the SDK's transport
// (the engine thread, connection reuse, the hop back to the caller) and through the data source
// (plug-ins, the translations fix-up, and reading the answer into its record).
#include <benchmark/benchmark.h>

#include <curl/curl.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/asio/io_context.hpp>

#include "TazuCore/data/source/network/PaymentApiDataSourceImpl.h"
#include "TazuCore/network/transport/CurlTransport.h"
#include "TazuCore/network/transport/Url.h"
#include "bench/BenchData.h"
#include "tests/support/RestSessionStack.h"
#include "tests/support/RunCoroutine.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestHttpsServer.h"

namespace {

using tazu::core::bench::loadBenchData;
namespace core = tazu::core;
namespace test = tazu::test;

// Three benchmarks send the same kind of call to one shared local server, each through a higher
// layer than the one before. Each sets up its client before the loop, so the first iteration bears
// the connection's setup and later ones can reuse it. A failed call marks the run as an error and
// leaves the loop.
const char* const kInitUrl = "https://api.example.test/v2/init";
const std::string kRequestBody = R"({"paymentId":"p-1","projectId":1,"signature":"SIGNATURE"})";

// The static is filled on the first call, and later calls return the same server. It is never
// deleted, so its destructor does not run at process exit.
test::TestHttpsServer& server() {
    static test::TestHttpsServer* instance = [] {
        auto* s = new test::TestHttpsServer();
        s->on("/v2/init", test::ScriptedReply::json(loadBenchData("init_response.json")));
        return s;
    }();
    return *instance;
}

// libcurl may deliver one answer in several pieces, so each is appended. Returning anything but
// the number of bytes received would make libcurl abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

void BM_RestInit_BareCurl(benchmark::State& state) {
    auto& s = server();
    const std::string caPem = test::TestCertificates::shared().caPem;
    const std::string connectTo = "::127.0.0.1:" + std::to_string(s.port());
    CURL* easy = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    headers = curl_slist_append(headers, "Accept: application/json");
    curl_slist* connect = curl_slist_append(nullptr, connectTo.c_str());
    // CURL_BLOB_COPY makes libcurl keep its own copy of the certificate; the cast is there because
    // the field is a non-const pointer.
    curl_blob blob{const_cast<char*>(caPem.data()), caPem.size(), CURL_BLOB_COPY};
    std::string body;
    curl_easy_setopt(easy, CURLOPT_URL, kInitUrl);
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connect);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // Setting this also turns the request into a POST. libcurl keeps the pointer without copying,
    // so the string must outlive the transfers.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, kRequestBody.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        // The callback only appends, so without this the previous answer would still count towards
        // the size check.
        body.clear();
        // An HTTP error status still gives CURLE_OK here; the size floor catches a short error
        // body.
        if (curl_easy_perform(easy) != CURLE_OK || body.size() < 40000) {
            state.SkipWithError("bare libcurl call failed");
            // Leaves the loop instead of returning, so the lists and the handle are still freed
            // below.
            break;
        }
        benchmark::DoNotOptimize(body.data());
    }
    curl_slist_free_all(headers);
    curl_slist_free_all(connect);
    curl_easy_cleanup(easy);
}
// Real time is used because much of a call is waiting, which this thread's CPU time would miss.
BENCHMARK(BM_RestInit_BareCurl)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_RestInit_Transport(benchmark::State& state) {
    // Made once for all iterations; a new transport per call would have no earlier connection to
    // reuse.
    auto transport = std::make_shared<core::CurlTransport>(server().transportOptions());
    boost::asio::io_context io;
    core::HttpRequest request;
    request.url = *core::Url::parse(kInitUrl);
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    request.body = kRequestBody;
    for (auto _ : state) {
        auto result = test::runCoroutine(io, transport->send(request, core::HttpTimeouts{}));
        // Success is tested first, so response() is read only when there is one.
        if (!result.isSuccess() || result.response().body.size() < 40000) {
            state.SkipWithError("transport call failed");
            break;
        }
        benchmark::DoNotOptimize(result.response().body.data());
    }
}
BENCHMARK(BM_RestInit_Transport)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_RestInit_DataSource(benchmark::State& state) {
    // Declared before the source that is built from its members, so it is destroyed after it.
    test::RestSessionStack stack(std::make_shared<core::CurlTransport>(server().transportOptions()));
    core::PaymentApiDataSourceImpl source(stack.apiNetworkClient, stack.json, stack.apiEndpoints, stack.sleep);
    boost::asio::io_context io;
    for (auto _ : state) {
        // Built anew each time because init takes it by move; this small cost is included in the
        // timing.
        core::ApiInitRequest request;
        request.paymentId = "p-1";
        request.signature = "SIGNATURE";
        auto response = test::runCoroutine(io, source.init(std::move(request)));
        if (!response.isSuccess()) {
            state.SkipWithError("data source call failed");
            break;
        }
        benchmark::DoNotOptimize(response);
    }
}
BENCHMARK(BM_RestInit_DataSource)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
