#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"
#include "TazuCore/data/source/network/ApiEndpoints.h"
#include "TazuCore/network/connectivity/ConnectivityStatus.h"
#include "TazuCore/network/networkConfiguration/ApiNetworkClient.h"
#include "TazuCore/network/networkConfiguration/HttpClientConfiguration.h"
#include "TazuCore/network/networkConfiguration/SimpleNetworkClient.h"
#include "TazuCore/utils/json/Json.h"
#include "tests/support/FakePathMonitor.h"

namespace tazu::test {

// The request headers a session sends on every REST call, as the tests expect them back.
inline const core::OrderedMap<std::string, std::string>& sessionHeaders() {
    static const core::OrderedMap<std::string, std::string> headers{
        {"X-User-Agent", "SDK/1.0"}, {"X-Screen-Res", "390x844"}, {"X-Language", "en"}, {"Accept-Language", "en"}};
    return headers;
}

// The network side of one session, wired as a session wires it, over a transport the test
// chooses: the session store holds the id "S-42", connectivity comes from a path monitor the
// test drives (UNKNOWN until `report`), and waits between retries are only recorded.
struct RestSessionStack {
    explicit RestSessionStack(std::shared_ptr<const core::HttpTransport> transport, core::HttpClientConfig client = {}) {
        sessionStorage->setSid("S-42");
        auto settings =
            core::defaultClientSettings(false, sessionHeaders(), json, sessionStorage, *apiEndpoints);
        settings.client = client;
        auto rest = core::defaultClientConfig(transport, std::move(settings));
        apiNetworkClient = std::make_shared<const core::ApiNetworkClient>(
            core::ApiNetworkClient{rest.plugin(), "api.example.test", connectivity});
        simpleNetworkClient = std::make_shared<const core::SimpleNetworkClient>(
            core::defaultExternalClientConfig(transport, false, client), connectivity, sleep);
    }
    RestSessionStack(const RestSessionStack&) = delete;
    RestSessionStack& operator=(const RestSessionStack&) = delete;

    void report(core::PathStatus status) { test::report(probe, status); }

    FakePathMonitor::Probe probe;
    std::shared_ptr<core::ConnectivityStatus> connectivity =
        std::make_shared<core::ConnectivityStatus>(std::make_unique<FakePathMonitor>(probe));
    std::shared_ptr<core::InMemorySessionStorageImpl> sessionStorage =
        std::make_shared<core::InMemorySessionStorageImpl>();
    std::shared_ptr<const core::Json> json = std::make_shared<const core::Json>();
    std::shared_ptr<const core::ApiEndpoints> apiEndpoints = std::make_shared<const core::ApiEndpoints>();
    std::vector<std::chrono::milliseconds> waits;
    core::SleepFunction sleep = [this](std::chrono::milliseconds wait) -> boost::asio::awaitable<void> {
        waits.push_back(wait);
        co_return;
    };
    std::shared_ptr<const core::ApiNetworkClient> apiNetworkClient;
    std::shared_ptr<const core::SimpleNetworkClient> simpleNetworkClient;
};

}  // namespace tazu::test
