/*
 * Builds the object graph of one payment session on demand and keeps each object for later
 * look-ups. A look-up hands its slot in Bindings and a factory to single(), which runs the factory
 * if the slot is empty; factories call further look-ups, so asking for an interactor pulls in its
 * repositories, data sources and clients beneath it. A mockConfig in the session configuration
 * makes the data sources mocks, and the network bindings then refuse to be built. All look-ups
 * share one mutex that is held while a factory runs. The dependencies must stay free of cycles.
 */
#include "TazuCore/di/CommonInjector.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/MainLoop.h"
#include "TazuCore/CustomHeaders.h"
#include "TazuCore/base/runtime/LoopGate.h"
#include "TazuCore/data/repository/acs/AcsRepositoryImpl.h"
#include "TazuCore/data/repository/analytics/AnalyticsRepositoryImpl.h"
#include "TazuCore/data/repository/clarification/ClarificationRepositoryImpl.h"
#include "TazuCore/data/repository/customer/CustomerRepositoryImpl.h"
#include "TazuCore/data/repository/init/InitRepositoryImpl.h"
#include "TazuCore/data/repository/pay/PayRepositoryImpl.h"
#include "TazuCore/data/repository/process/ProcessRepositoryImpl.h"
#include "TazuCore/data/repository/session/SessionRepositoryImpl.h"
#include "TazuCore/data/repository/status/StatusRepositoryImpl.h"
#include "TazuCore/data/repository/threeds2/Threeds2RepositoryImpl.h"
#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"
#include "TazuCore/data/source/network/AcsDataSourceImpl.h"
#include "TazuCore/data/source/network/AnalyticsApiDataSourceImpl.h"
#include "TazuCore/data/source/network/ApiEndpoints.h"
#include "TazuCore/data/source/network/PaymentApiDataSourceImpl.h"
#include "TazuCore/data/source/network/Threeds2DataSourceImpl.h"
#include "TazuCore/data/source/network/mock/AcsDataSourceMock.h"
#include "TazuCore/data/source/network/mock/AnalyticsApiDataSourceMock.h"
#include "TazuCore/data/source/network/mock/PaymentApiDataSourceMock.h"
#include "TazuCore/data/source/network/mock/Threeds2DataSourceMock.h"
#include "TazuCore/domain/interactors/analytics/error/ErrorEventInteractorImpl.h"
#include "TazuCore/domain/interactors/card/remove/CardRemoveInteractorImpl.h"
#include "TazuCore/domain/interactors/init/InitInteractorImpl.h"
#include "TazuCore/domain/interactors/pay/PayInteractorImpl.h"
#include "TazuCore/domain/interactors/pay/handlers/SaleResponseHandlersFactory.h"
#include "TazuCore/domain/interactors/payment/restore/PaymentRestoreInteractorImpl.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusInteractorImpl.h"
#include "TazuCore/manager/resource/SecureLogoResourceManagerImpl.h"
#include "TazuCore/manager/resource/StringResourceManagerImpl.h"
#include "TazuCore/mappers/analytics/ApiErrorEventRequestMapper.h"
#include "TazuCore/mappers/clarification/ApiSendClarificationFieldRequestFromClarificationFieldsMapper.h"
#include "TazuCore/mappers/customer/MapFromCustomerFieldsMapper.h"
#include "TazuCore/mappers/init/InitPaymentSavedAccountsMapper.h"
#include "TazuCore/mappers/init/InitResponseMapper.h"
#include "TazuCore/mappers/init/InitResponseTranslationsMapper.h"
#include "TazuCore/mappers/payment/PaymentMapper.h"
#include "TazuCore/mappers/recurrent/ApiRecurrentInfoMapper.h"
#include "TazuCore/mappers/sale/SaleResponseMapper.h"
#include "TazuCore/mappers/validator/ValidatorMapper.h"
#include "TazuCore/network/connectivity/ConnectivityStatus.h"
#include "TazuCore/network/connectivity/NetlinkPathMonitor.h"
#include "TazuCore/network/networkConfiguration/ApiNetworkClient.h"
#include "TazuCore/network/networkConfiguration/HttpClientConfiguration.h"
#include "TazuCore/network/networkConfiguration/SimpleNetworkClient.h"
#include "TazuCore/network/Sleep.h"
#include "TazuCore/network/transport/CurlTransport.h"
#include "TazuCore/network/webSocket/PlatformWebSocketEngine.h"
#include "TazuCore/utils/json/Json.h"

#include <boost/asio/io_context.hpp>

namespace tazu::core {

namespace {

// Time between two "/status" requests of the polling use case.
constexpr std::int64_t kPollIntervalMillis = 2000;
// The answer status of a successful saved-card removal.
constexpr const char* kCardRemovedStatus = "success";

// Makes a new mapper pair on each call, outside the slots, so createdCount() doesn't include it.
// The init, status and clarification repositories each get their own pair, while the Json they
// pass in is the shared one.
std::shared_ptr<const PaymentMapper> newPaymentMapper(std::shared_ptr<const Json> json) {
    return std::make_shared<const PaymentMapper>(std::move(json), std::make_shared<const ValidatorMapper>());
}

}  // namespace

// One slot per binding, empty until its first look-up.
struct CommonInjector::Bindings {
    // dispatchersModule: the runtime holds both dispatchers and the clock. Its main dispatcher
    // goes through the session's gate, which closeMainLoop() closes.
    std::shared_ptr<const Runtime> runtime;
    // Exists from construction rather than from the first look-up, so closeMainLoop() can use it
    // before any runtime has been built. It isn't made through single() and is not counted.
    std::shared_ptr<LoopGate> mainLoopGate = std::make_shared<LoopGate>();
    // serializationModule
    std::shared_ptr<const Json> json;
    // sessionModule
    std::shared_ptr<SessionStorage> sessionStorage;
    std::shared_ptr<SessionRepository> sessionRepository;
    std::shared_ptr<StringResourceManager> stringResourceManager;
    std::shared_ptr<SecureLogoResourceManager> secureLogoResourceManager;
    // networkModule
    std::shared_ptr<const ApiEndpoints> apiEndpoints;
    // Shared by the API client and the form client, so both consult one connectivity monitor.
    std::shared_ptr<ConnectivityStatus> connectivityStatus;
    // Has no look-up method of its own: httpClient() or externalHttpClient(), whichever runs
    // first, fills it, and the other reuses it.
    std::shared_ptr<const HttpTransport> transport;
    std::shared_ptr<const HttpClient> httpClient;
    std::shared_ptr<const HttpClient> externalHttpClient;
    std::shared_ptr<WebSocketEngine> webSocketEngine;
    std::shared_ptr<const ApiNetworkClient> apiNetworkClient;
    std::shared_ptr<const SimpleNetworkClient> simpleNetworkClient;
    // dataSourceModule
    std::shared_ptr<PaymentApiDataSource> paymentApiDataSource;
    std::shared_ptr<AnalyticsApiDataSource> analyticsApiDataSource;
    // initModule
    std::shared_ptr<InitRepository> initRepository;
    std::shared_ptr<InitInteractor> initInteractor;
    // customerModule
    std::shared_ptr<CustomerRepository> customerRepository;
    std::shared_ptr<CardRemoveInteractor> cardRemoveInteractor;
    // acsModule
    std::shared_ptr<AcsDataSource> acsDataSource;
    std::shared_ptr<AcsRepository> acsRepository;
    // threeds2Module
    std::shared_ptr<Threeds2DataSource> threeds2DataSource;
    std::shared_ptr<Threeds2Repository> threeds2Repository;
    // paymentModule
    std::shared_ptr<SaleResponseHandlersFactory> saleResponseHandlersFactory;
    std::shared_ptr<ProcessRepository> processRepository;
    std::shared_ptr<PayRepository> payRepository;
    std::shared_ptr<PayInteractor> payInteractor;
    std::shared_ptr<PaymentRestoreInteractor> paymentRestoreInteractor;
    // statusModule
    std::shared_ptr<StatusRepository> statusRepository;
    std::shared_ptr<PaymentStatusInteractor> paymentStatusInteractor;
    // clarificationModule
    std::shared_ptr<ClarificationRepository> clarificationRepository;
    // analyticsModule
    std::shared_ptr<AnalyticsRepository> analyticsRepository;
    std::shared_ptr<ErrorEventInteractor> errorEventInteractor;
};

// Only stores its inputs and allocates the empty slots; no binding is built and no module is
// listed until the first look-up.
CommonInjector::CommonInjector(std::shared_ptr<const TAZUCoreSessionConfig> config, ApiVersion apiVersion)
    : config_(std::move(config)), apiVersion_(apiVersion), bindings_(std::make_unique<Bindings>()) {
    // Tests the member, because the parameter has been moved from by now and would read as null.
    // Past this check config_ is non-null, which is why the other methods dereference it without
    // asking.
    if (!config_) throw std::invalid_argument("the session needs a configuration");
}

// Defaulted here, where Bindings is a complete type; a unique_ptr can't delete a type that is
// merely declared.
CommonInjector::~CommonInjector() = default;

// The presence of a mockConfig is the whole switch. Data source factories use it to pick an
// implementation and requireNetwork() uses it to refuse.
bool CommonInjector::isMock() const { return config_->mockConfig != nullptr; }

// Empty until the first look-up that reaches single(). Returns a copy made under the lock, so the
// caller can walk it while other threads go on using the container.
std::vector<std::string_view> CommonInjector::importedModules() {
    std::lock_guard lock(mutex_);
    return imported_;
}

// Counts the slots filled so far, dependencies included. For example, sessionRepository() on a new
// container gives 2, one for the storage and one for the repository, and a repeated call leaves it
// at 2. A caller on another thread waits here while a factory is running.
std::size_t CommonInjector::createdCount() {
    std::lock_guard lock(mutex_);
    return created_;
}

// Must be called with mutex_ held, as single() does. A non-empty list marks the work as done, so
// later calls return at once. A live session lists 13 modules with networkModule first, a mock
// session the other 12.
void CommonInjector::assemble() {
    if (!imported_.empty()) return;
    if (!isMock()) imported_.push_back("networkModule");
    for (auto name : {"acsModule", "threeds2Module", "sessionModule", "dispatchersModule", "serializationModule",
                      "dataSourceModule", "initModule", "customerModule", "paymentModule", "statusModule",
                      "clarificationModule", "analyticsModule"}) {
        // The list holds views, not copies of the text. That works because the names are string
        // literals, which live as long as the program; a name built at run time would leave a
        // dangling view.
        imported_.push_back(name);
    }
}

// Returns the object in the slot, running the factory first if the slot is empty. The slot is
// taken by reference and lies in the heap-allocated Bindings, so it stays put while nested
// look-ups fill other slots. A look-up that led back to itself would find its slot still empty and
// recurse without end.
template <typename T, typename Factory>
std::shared_ptr<T> CommonInjector::single(std::shared_ptr<T>& slot, Factory&& factory) {
    // The lock is held through factory(), which usually calls other look-ups that lock again on
    // the same thread, so mutex_ has to be a recursive mutex. Holding it also keeps two threads
    // from building the same binding twice.
    std::lock_guard lock(mutex_);
    assemble();
    if (!slot) {
        // If the factory throws, the slot stays empty and the count unchanged, so the next look-up
        // tries again. Dependencies that were finished before the throw stay in their slots and
        // are reused.
        slot = factory();
        ++created_;
    }
    return slot;
}

// Turns a wrong look-up in a mock session into a logic_error that names the binding, such as "a
// mock session has no endpoint table". The network look-ups call it before single(), so a refusal
// lists no module, fills no slot and counts nothing.
void CommonInjector::requireNetwork(std::string_view binding) const {
    if (isMock()) {
        throw std::logic_error("a mock session has no " + std::string(binding));
    }
}

// dispatchersModule

Executor CommonInjector::mainDispatcher() { return runtimeBinding()->main; }
// Comes from the same runtime binding as the main dispatcher and the clock, so using all three
// adds one to the count. Unlike the main dispatcher it isn't wrapped in the gate, and
// closeMainLoop() doesn't affect it.
Executor CommonInjector::backgroundDispatcher() { return runtimeBinding()->background; }
std::shared_ptr<Clock> CommonInjector::clock() { return runtimeBinding()->clock; }

std::shared_ptr<const Runtime> CommonInjector::runtimeBinding() {
    return single(bindings_->runtime, [&] {
        // Takes a copy of a runtime given in the configuration, so that wrapping its main
        // dispatcher below leaves the caller's object as it was. The platform main loop is touched
        // only when the configuration has no runtime.
        Runtime runtime =
            config_->runtime ? *config_->runtime : Runtime::production(platform::mainLoop().get_executor());
        // Must happen before the runtime is stored: everyone who asks for the main dispatcher then
        // gets the gated one, and closing the gate reaches them all.
        runtime.main = gatedLoop(std::move(runtime.main), bindings_->mainLoopGate);
        return std::make_shared<const Runtime>(std::move(runtime));
    });
}

// Takes no lock, so it doesn't wait for a factory running on another thread. The gate pointer is
// set at construction and never reassigned here. A runtime built after this call is still tied to
// the same, already closed gate.
void CommonInjector::closeMainLoop() { bindings_->mainLoopGate->close(); }

// serializationModule

std::shared_ptr<const Json> CommonInjector::json() {
    return single(bindings_->json, [] { return std::make_shared<const Json>(); });
}

// sessionModule

std::shared_ptr<SessionStorage> CommonInjector::sessionStorage() {
    // One storage object serves both sessionRepository() and the settings of the REST client. A
    // second instance would split the session state between them.
    return single(bindings_->sessionStorage,
                  []() -> std::shared_ptr<SessionStorage> { return std::make_shared<InMemorySessionStorageImpl>(); });
}

// The single way in which the repositories, interactors and resource managers of this container
// reach the session storage, so they all see the same session.
std::shared_ptr<SessionRepository> CommonInjector::sessionRepository() {
    return single(bindings_->sessionRepository, [&]() -> std::shared_ptr<SessionRepository> {
        return std::make_shared<SessionRepositoryImpl>(sessionStorage());
    });
}

// On a new container this fills three slots: the storage, the repository and the manager. It needs
// no network binding and works in mock and live sessions alike.
std::shared_ptr<StringResourceManager> CommonInjector::stringResourceManager() {
    return single(bindings_->stringResourceManager, [&]() -> std::shared_ptr<StringResourceManager> {
        return std::make_shared<StringResourceManagerImpl>(sessionRepository());
    });
}

std::shared_ptr<SecureLogoResourceManager> CommonInjector::secureLogoResourceManager() {
    return single(bindings_->secureLogoResourceManager, [&]() -> std::shared_ptr<SecureLogoResourceManager> {
        return std::make_shared<SecureLogoResourceManagerImpl>(sessionRepository());
    });
}

// networkModule

std::shared_ptr<const ApiEndpoints> CommonInjector::apiEndpoints() {
    requireNetwork("endpoint table");
    // The table depends on the API version fixed at construction. The REST client settings and
    // both live API data sources take this same table, so they can't disagree about paths.
    return single(bindings_->apiEndpoints, [&] { return std::make_shared<const ApiEndpoints>(apiVersion_); });
}

std::shared_ptr<ConnectivityStatus> CommonInjector::connectivityStatus() {
    requireNetwork("connectivity monitor");
    return single(bindings_->connectivityStatus, [&] {
        // The monitor gets the background dispatcher, which keeps its work off the main loop and
        // outside the gate.
        return std::make_shared<ConnectivityStatus>(std::make_unique<NetlinkPathMonitor>(backgroundDispatcher()));
    });
}

// Builds the REST client from the shared transport and from settings that combine the debug flag,
// custom headers, Json, session storage and endpoint table. apiNetworkClient() puts the host and
// the connectivity check around it.
std::shared_ptr<const HttpClient> CommonInjector::httpClient() {
    requireNetwork("HTTP client");
    return single(bindings_->httpClient, [&] {
        // A transport from the configuration takes precedence over curl. The return type is
        // spelled out because the two branches return different pointer types.
        // externalHttpClient() has the same factory for the same slot; change both together, or
        // the transport would depend on which client is asked for first.
        auto transport = single(bindings_->transport, [&]() -> std::shared_ptr<const HttpTransport> {
            if (config_->transport) return config_->transport;
            return std::make_shared<const CurlTransport>();
        });
        // C++ leaves the order of these look-ups open, which is harmless since each one builds its
        // own dependencies. Dereferencing the temporary endpoint pointer is fine too, because the
        // slot keeps the table alive.
        auto settings = defaultClientSettings(config_->isDebug, getCustomHeaders(config_->userAgentData.get()),
                                              json(), sessionStorage(), *apiEndpoints());
        // Moves only the local pointer that single() returned; the slot keeps its own, so the
        // external client still finds the transport.
        auto prepared = defaultClientConfig(std::move(transport), std::move(settings));
        // Every input above is set here, so a refusal is a wiring fault of this container.
        if (!prepared.isPrepared()) throw std::logic_error("the REST client was refused: " + prepared.error());
        return prepared.plugin();
    });
}

// The client for the ACS and 3-D Secure 2 data sources. It shares the transport with httpClient()
// but is given only the debug flag, not the custom headers, session storage or endpoint table that
// belong to the API.
std::shared_ptr<const HttpClient> CommonInjector::externalHttpClient() {
    requireNetwork("external HTTP client");
    return single(bindings_->externalHttpClient, [&] {
        auto transport = single(bindings_->transport, [&]() -> std::shared_ptr<const HttpTransport> {
            if (config_->transport) return config_->transport;
            return std::make_shared<const CurlTransport>();
        });
        return defaultExternalClientConfig(std::move(transport), config_->isDebug);
    });
}

// The engine gets the gated main dispatcher, so what it posts there is subject to closeMainLoop().
// wsApiHost has to be a bare host, with a port if needed, because the scheme and the path are
// added around it here.
std::shared_ptr<WebSocketEngine> CommonInjector::webSocketEngine() {
    requireNetwork("WebSocket engine");
    return single(bindings_->webSocketEngine, [&]() -> std::shared_ptr<WebSocketEngine> {
        PlatformWebSocketEngine::Options options;
        options.isDebug = config_->isDebug;
        return std::make_shared<PlatformWebSocketEngine>(mainDispatcher(), "wss://" + config_->wsApiHost + "/ws",
                                                         std::move(options));
    });
}

std::shared_ptr<const ApiNetworkClient> CommonInjector::apiNetworkClient() {
    requireNetwork("API client");
    return single(bindings_->apiNetworkClient, [&] {
        // Resolved first, so a refused REST client throws before the connectivity monitor is
        // created.
        auto client = httpClient();
        return std::make_shared<const ApiNetworkClient>(
            ApiNetworkClient{std::move(client), config_->apiHost, connectivityStatus()});
    });
}

// Joins the external client, the shared connectivity status and a sleep based on the session
// clock. With a runtime from the configuration, that runtime's clock therefore governs the waits.
std::shared_ptr<const SimpleNetworkClient> CommonInjector::simpleNetworkClient() {
    requireNetwork("form client");
    return single(bindings_->simpleNetworkClient, [&] {
        auto client = externalHttpClient();
        return std::make_shared<const SimpleNetworkClient>(std::move(client), connectivityStatus(),
                                                           clockSleep(clock()));
    });
}

// dataSourceModule

std::shared_ptr<PaymentApiDataSource> CommonInjector::paymentApiDataSource() {
    return single(bindings_->paymentApiDataSource, [&]() -> std::shared_ptr<PaymentApiDataSource> {
        // Returning here keeps a mock session away from apiNetworkClient() and apiEndpoints(),
        // which would throw. The mock still takes the session clock, so a runtime from the
        // configuration applies to it as well.
        if (isMock()) return std::make_shared<PaymentApiDataSourceMock>(config_->mockConfig, json(), clock());
        auto client = apiNetworkClient();
        auto serializer = json();
        return std::make_shared<PaymentApiDataSourceImpl>(std::move(client), std::move(serializer), apiEndpoints(),
                                                          clockSleep(clock()));
    });
}

std::shared_ptr<AnalyticsApiDataSource> CommonInjector::analyticsApiDataSource() {
    return single(bindings_->analyticsApiDataSource, [&]() -> std::shared_ptr<AnalyticsApiDataSource> {
        // Unlike the payment mock, this one takes no script, Json or clock.
        if (isMock()) return std::make_shared<AnalyticsApiDataSourceMock>();
        auto client = apiNetworkClient();
        auto serializer = json();
        return std::make_shared<AnalyticsApiDataSourceImpl>(std::move(client), std::move(serializer),
                                                            apiEndpoints(), clockSleep(clock()));
    });
}

// initModule

std::shared_ptr<InitRepository> CommonInjector::initRepository() {
    return single(bindings_->initRepository, [&]() -> std::shared_ptr<InitRepository> {
        auto dataSource = paymentApiDataSource();
        auto session = sessionRepository();
        // These mappers belong to this repository alone and have no slots; only the Json inside
        // them is shared.
        auto mapper = std::make_shared<const InitResponseMapper>(
            newPaymentMapper(json()), std::make_shared<const InitResponseTranslationsMapper>(json()),
            std::make_shared<const InitPaymentSavedAccountsMapper>());
        return std::make_shared<InitRepositoryImpl>(std::move(dataSource), std::move(session), std::move(mapper));
    });
}

std::shared_ptr<InitInteractor> CommonInjector::initInteractor() {
    return single(bindings_->initInteractor, [&]() -> std::shared_ptr<InitInteractor> {
        auto repository = initRepository();
        auto session = sessionRepository();
        // Both dispatchers are Executor values, so the compiler would accept them swapped. The
        // order is background first, main second, here and in the card removal, pay, restore and
        // status interactors.
        return std::make_shared<InitInteractorImpl>(backgroundDispatcher(), mainDispatcher(), std::move(repository),
                                                    std::move(session));
    });
}

// customerModule

std::shared_ptr<CustomerRepository> CommonInjector::customerRepository() {
    return single(bindings_->customerRepository, [&]() -> std::shared_ptr<CustomerRepository> {
        // The word that counts as success is handed in from here, so the repository needs no
        // constant of its own.
        return std::make_shared<CustomerRepositoryImpl>(paymentApiDataSource(), kCardRemovedStatus);
    });
}

std::shared_ptr<CardRemoveInteractor> CommonInjector::cardRemoveInteractor() {
    return single(bindings_->cardRemoveInteractor, [&]() -> std::shared_ptr<CardRemoveInteractor> {
        auto repository = customerRepository();
        auto session = sessionRepository();
        return std::make_shared<CardRemoveInteractorImpl>(backgroundDispatcher(), mainDispatcher(),
                                                          std::move(repository), std::move(session));
    });
}

// acsModule

std::shared_ptr<AcsDataSource> CommonInjector::acsDataSource() {
    return single(bindings_->acsDataSource, [&]() -> std::shared_ptr<AcsDataSource> {
        if (isMock()) return std::make_shared<AcsDataSourceMock>();
        // Live requests go through the form client, not the API client, so the API's headers and
        // session settings are not passed along.
        return std::make_shared<AcsDataSourceImpl>(simpleNetworkClient());
    });
}

std::shared_ptr<AcsRepository> CommonInjector::acsRepository() {
    return single(bindings_->acsRepository,
                  [&]() -> std::shared_ptr<AcsRepository> { return std::make_shared<AcsRepositoryImpl>(acsDataSource()); });
}

// threeds2Module

std::shared_ptr<Threeds2DataSource> CommonInjector::threeds2DataSource() {
    return single(bindings_->threeds2DataSource, [&]() -> std::shared_ptr<Threeds2DataSource> {
        if (isMock()) return std::make_shared<Threeds2DataSourceMock>();
        // Uses the same form client as the ACS data source; whichever of the two is asked for
        // first creates it.
        return std::make_shared<Threeds2DataSourceImpl>(simpleNetworkClient());
    });
}

std::shared_ptr<Threeds2Repository> CommonInjector::threeds2Repository() {
    return single(bindings_->threeds2Repository, [&]() -> std::shared_ptr<Threeds2Repository> {
        return std::make_shared<Threeds2RepositoryImpl>(threeds2DataSource());
    });
}

// paymentModule

std::shared_ptr<SaleResponseHandlersFactory> CommonInjector::saleResponseHandlersFactory() {
    // Handlers made by this factory work with the same PayRepository and session that the rest of
    // the container uses.
    return single(bindings_->saleResponseHandlersFactory, [&] {
        auto repository = payRepository();
        auto session = sessionRepository();
        return std::make_shared<SaleResponseHandlersFactory>(std::move(repository), std::move(session));
    });
}

// Used by paymentStatusInteractor(), so the pay interactor reaches it only through the status
// interactor.
std::shared_ptr<ProcessRepository> CommonInjector::processRepository() {
    return single(bindings_->processRepository, [&]() -> std::shared_ptr<ProcessRepository> {
        return std::make_shared<ProcessRepositoryImpl>(paymentApiDataSource());
    });
}

std::shared_ptr<PayRepository> CommonInjector::payRepository() {
    return single(bindings_->payRepository, [&]() -> std::shared_ptr<PayRepository> {
        auto dataSource = paymentApiDataSource();
        auto session = sessionRepository();
        // The mappers are created in place because no other binding uses them; they live as long
        // as the repository holds them.
        return std::make_shared<PayRepositoryImpl>(std::move(dataSource), std::move(session),
                                                   std::make_shared<const MapFromCustomerFieldsMapper>(),
                                                   std::make_shared<const SaleResponseMapper>(),
                                                   std::make_shared<const ApiRecurrentInfoMapper>());
    });
}

// The widest graph in the container. As the first look-up it fills 17 slots in a mock session, and
// 24 in a live one, where the endpoint table, connectivity status, transport, two HTTP clients and
// two network clients come on top.
std::shared_ptr<PayInteractor> CommonInjector::payInteractor() {
    return single(bindings_->payInteractor, [&]() -> std::shared_ptr<PayInteractor> {
        auto status = paymentStatusInteractor();
        auto restore = paymentRestoreInteractor();
        auto handlers = saleResponseHandlersFactory();
        auto session = sessionRepository();
        return std::make_shared<PayInteractorImpl>(backgroundDispatcher(), mainDispatcher(), std::move(status),
                                                   std::move(restore), std::move(handlers), std::move(session));
    });
}

std::shared_ptr<PaymentRestoreInteractor> CommonInjector::paymentRestoreInteractor() {
    return single(bindings_->paymentRestoreInteractor, [&]() -> std::shared_ptr<PaymentRestoreInteractor> {
        // The same object that payInteractor() receives, so paying and restoring share one status
        // interactor.
        auto status = paymentStatusInteractor();
        auto session = sessionRepository();
        return std::make_shared<PaymentRestoreInteractorImpl>(backgroundDispatcher(), mainDispatcher(),
                                                              std::move(status), std::move(session));
    });
}

// statusModule

std::shared_ptr<StatusRepository> CommonInjector::statusRepository() {
    return single(bindings_->statusRepository, [&]() -> std::shared_ptr<StatusRepository> {
        auto dataSource = paymentApiDataSource();
        return std::make_shared<StatusRepositoryImpl>(std::move(dataSource), newPaymentMapper(json()));
    });
}

// Gathers six repositories around the polling of a payment: status, ACS, 3-D Secure 2,
// clarification, session and process. It must not depend on the pay or restore interactor, since
// both of them look it up and that would close a cycle.
std::shared_ptr<PaymentStatusInteractor> CommonInjector::paymentStatusInteractor() {
    return single(bindings_->paymentStatusInteractor, [&]() -> std::shared_ptr<PaymentStatusInteractor> {
        auto status = statusRepository();
        auto acs = acsRepository();
        auto threeds2 = threeds2Repository();
        auto clarification = clarificationRepository();
        auto session = sessionRepository();
        auto process = processRepository();
        // The clock and the interval go in together: 2000 ms is measured on the session's clock,
        // so a runtime from the configuration can supply its own time for polling.
        return std::make_shared<PaymentStatusInteractorImpl>(
            backgroundDispatcher(), mainDispatcher(), clock(), kPollIntervalMillis, std::move(status), std::move(acs),
            std::move(threeds2), std::move(clarification), std::move(session), std::move(process));
    });
}

// clarificationModule

std::shared_ptr<ClarificationRepository> CommonInjector::clarificationRepository() {
    return single(bindings_->clarificationRepository, [&]() -> std::shared_ptr<ClarificationRepository> {
        auto dataSource = paymentApiDataSource();
        auto requestMapper = std::make_shared<const ApiSendClarificationFieldRequestFromClarificationFieldsMapper>();
        // Needs a mapper in each direction: one turns the entered fields into the request, the
        // other reads the payment out of the answer.
        return std::make_shared<ClarificationRepositoryImpl>(std::move(dataSource), std::move(requestMapper),
                                                             newPaymentMapper(json()));
    });
}

// analyticsModule

std::shared_ptr<AnalyticsRepository> CommonInjector::analyticsRepository() {
    return single(bindings_->analyticsRepository, [&]() -> std::shared_ptr<AnalyticsRepository> {
        // Uses the analytics data source rather than the payment one; in a live session both go
        // through the same API client.
        return std::make_shared<AnalyticsRepositoryImpl>(analyticsApiDataSource(),
                                                         std::make_shared<const ApiErrorEventRequestMapper>());
    });
}

std::shared_ptr<ErrorEventInteractor> CommonInjector::errorEventInteractor() {
    return single(bindings_->errorEventInteractor, [&]() -> std::shared_ptr<ErrorEventInteractor> {
        // Takes no dispatchers and no session, unlike the other interactors here, so a first
        // look-up in a mock session fills just three slots: data source, repository and
        // interactor.
        return std::make_shared<ErrorEventInteractorImpl>(analyticsRepository());
    });
}

}  // namespace tazu::core
