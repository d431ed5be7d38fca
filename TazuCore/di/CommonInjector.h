#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "TazuCore/TAZUCoreSessionConfig.h"
#include "TazuCore/base/runtime/Runtime.h"
#include "TazuCore/data/source/network/ApiVersion.h"

namespace tazu::core {

class Json;
class SessionStorage;
class SessionRepository;
class StringResourceManager;
class SecureLogoResourceManager;
class ApiEndpoints;
class ConnectivityStatus;
class HttpClient;
class WebSocketEngine;
struct ApiNetworkClient;
class SimpleNetworkClient;
class PaymentApiDataSource;
class AnalyticsApiDataSource;
class AcsDataSource;
class Threeds2DataSource;
class InitRepository;
class CustomerRepository;
class AcsRepository;
class Threeds2Repository;
class PayRepository;
class ProcessRepository;
class StatusRepository;
class ClarificationRepository;
class AnalyticsRepository;
class SaleResponseHandlersFactory;
class InitInteractor;
class CardRemoveInteractor;
class PayInteractor;
class PaymentRestoreInteractor;
class PaymentStatusInteractor;
class ErrorEventInteractor;

// The per-session composition root: every per-session object of the core is created here, once,
// on its first look-up, and lives as long as the container. The bindings are grouped by the
// module that owns them. With a mock configuration the network module is never imported: the
// session gets the mock data sources and no HTTP client, connectivity monitor or request headers.
class CommonInjector {
public:
    static constexpr std::array<std::string_view, 13> kModuleNames = {
        "dispatchersModule", "serializationModule", "sessionModule",  "networkModule", "dataSourceModule",
        "initModule",        "customerModule",      "acsModule",      "threeds2Module", "paymentModule",
        "statusModule",      "clarificationModule", "analyticsModule"};

    // Qualifiers of bindings that share a type.
    static constexpr std::string_view kMainTag = "main";
    static constexpr std::string_view kBackgroundTag = "background";
    static constexpr std::string_view kWebSocketsTag = "websockets";
    static constexpr std::string_view kExternalClientTag = "externalClient";

    CommonInjector(std::shared_ptr<const TAZUCoreSessionConfig> config, ApiVersion apiVersion);
    ~CommonInjector();
    CommonInjector(const CommonInjector&) = delete;
    CommonInjector& operator=(const CommonInjector&) = delete;

    // The modules imported when the registry is assembled, in import order; empty until the
    // first look-up.
    std::vector<std::string_view> importedModules();
    bool isMock() const;
    // How many objects the look-ups have created so far.
    std::size_t createdCount();

    // dispatchersModule
    Executor mainDispatcher();
    // Cuts the path from the session's work on other threads to the host's main loop: from now
    // on nothing of it reaches the loop from there (see LoopGate). The session does this as it
    // goes, so that the host may destroy the loop right after the session.
    void closeMainLoop();
    Executor backgroundDispatcher();
    std::shared_ptr<Clock> clock();
    // serializationModule
    std::shared_ptr<const Json> json();
    // sessionModule
    std::shared_ptr<SessionStorage> sessionStorage();
    std::shared_ptr<SessionRepository> sessionRepository();
    std::shared_ptr<StringResourceManager> stringResourceManager();
    std::shared_ptr<SecureLogoResourceManager> secureLogoResourceManager();
    // networkModule (null in mock mode)
    std::shared_ptr<const ApiEndpoints> apiEndpoints();
    std::shared_ptr<ConnectivityStatus> connectivityStatus();
    std::shared_ptr<const HttpClient> httpClient();
    std::shared_ptr<const HttpClient> externalHttpClient();  // "externalClient"
    std::shared_ptr<WebSocketEngine> webSocketEngine();      // over the "websockets" settings
    std::shared_ptr<const ApiNetworkClient> apiNetworkClient();
    std::shared_ptr<const SimpleNetworkClient> simpleNetworkClient();
    // dataSourceModule
    std::shared_ptr<PaymentApiDataSource> paymentApiDataSource();
    std::shared_ptr<AnalyticsApiDataSource> analyticsApiDataSource();
    // initModule
    std::shared_ptr<InitRepository> initRepository();
    std::shared_ptr<InitInteractor> initInteractor();
    // customerModule
    std::shared_ptr<CustomerRepository> customerRepository();
    std::shared_ptr<CardRemoveInteractor> cardRemoveInteractor();
    // acsModule
    std::shared_ptr<AcsDataSource> acsDataSource();
    std::shared_ptr<AcsRepository> acsRepository();
    // threeds2Module
    std::shared_ptr<Threeds2DataSource> threeds2DataSource();
    std::shared_ptr<Threeds2Repository> threeds2Repository();
    // paymentModule
    std::shared_ptr<SaleResponseHandlersFactory> saleResponseHandlersFactory();
    std::shared_ptr<ProcessRepository> processRepository();
    std::shared_ptr<PayRepository> payRepository();
    std::shared_ptr<PayInteractor> payInteractor();
    std::shared_ptr<PaymentRestoreInteractor> paymentRestoreInteractor();
    // statusModule
    std::shared_ptr<StatusRepository> statusRepository();
    std::shared_ptr<PaymentStatusInteractor> paymentStatusInteractor();
    // clarificationModule
    std::shared_ptr<ClarificationRepository> clarificationRepository();
    // analyticsModule
    std::shared_ptr<AnalyticsRepository> analyticsRepository();
    std::shared_ptr<ErrorEventInteractor> errorEventInteractor();

private:
    struct Bindings;

    // Runs the factory on the first look-up only; dependencies are resolved depth first inside
    // the factory, hence the recursive lock.
    template <typename T, typename Factory>
    std::shared_ptr<T> single(std::shared_ptr<T>& slot, Factory&& factory);
    // Network bindings exist only without a mock configuration.
    void requireNetwork(std::string_view binding) const;
    void assemble();
    std::shared_ptr<const Runtime> runtimeBinding();

    std::shared_ptr<const TAZUCoreSessionConfig> config_;
    ApiVersion apiVersion_;
    std::recursive_mutex mutex_;
    std::vector<std::string_view> imported_;
    std::size_t created_ = 0;
    std::unique_ptr<Bindings> bindings_;
};

}  // namespace tazu::core
