/*
 * Checks when CommonInjector builds its objects, how long it keeps them and which implementations
 * it picks for a session configuration. The fixture prepares two kinds of configuration, one for
 * the mock flow and one for named hosts, and puts its own virtual runtime into both. The tests
 * build containers from these and look bindings up through the accessors, which is also what
 * triggers module import and object creation. Counters, module lists and dynamic casts then show
 * what a look-up did.
 */
#include "TazuCore/di/CommonInjector.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "TazuCore/data/repository/session/SessionRepository.h"
#include "TazuCore/data/source/network/AcsDataSourceImpl.h"
#include "TazuCore/data/source/network/AnalyticsApiDataSourceImpl.h"
#include "TazuCore/data/source/network/PaymentApiDataSourceImpl.h"
#include "TazuCore/data/source/network/Threeds2DataSourceImpl.h"
#include "TazuCore/data/source/network/mock/AcsDataSourceMock.h"
#include "TazuCore/data/source/network/mock/AnalyticsApiDataSourceMock.h"
#include "TazuCore/data/source/network/mock/PaymentApiDataSourceMock.h"
#include "TazuCore/data/source/network/mock/Threeds2DataSourceMock.h"
#include "TazuCore/domain/interactors/pay/PayInteractor.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusInteractor.h"
#include "TazuCore/mock/TAZUCoreMockConfig.h"
#include "TazuCore/network/HttpClient.h"
#include "TazuCore/network/webSocket/PlatformWebSocketEngine.h"
#include "TazuCore/utils/Duration.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"

namespace tazu::core {
namespace {

struct CommonInjectorTest : ::testing::Test {
    // Held by the fixture, so it outlives the containers, which are locals of the test bodies and
    // are destroyed first.
    testing::VirtualRuntime rt;

    std::shared_ptr<TAZUCoreSessionConfig> mockConfig() {
        auto config = TAZUCoreSessionConfig::mockFullSuccessFlow(Duration::millis(2000));
        // The runtime is replaced before the configuration is handed to a container, so nothing
        // the container builds sees the one set by the factory.
        config->runtime = std::make_shared<const Runtime>(rt.runtime);
        return config;
    }
    std::shared_ptr<TAZUCoreSessionConfig> networkConfig() {
        auto config = TAZUCoreSessionConfig::release("api.example.test", "ws.example.test");
        config->runtime = std::make_shared<const Runtime>(rt.runtime);
        return config;
    }
};

TEST_F(CommonInjectorTest, EveryBindingIsOneObjectPerContainerAndNoneIsSharedBetweenContainers) {
    CommonInjector first(mockConfig(), ApiVersion::V2);
    CommonInjector second(mockConfig(), ApiVersion::V2);

    EXPECT_EQ(first.payInteractor(), first.payInteractor());
    EXPECT_EQ(first.paymentStatusInteractor(), first.paymentStatusInteractor());
    EXPECT_EQ(first.sessionRepository(), first.sessionRepository());
    EXPECT_EQ(first.json(), first.json());
    // The count is taken after the first look-ups. paymentRestoreInteractor is asked for only
    // after this point, yet the count must not move, so what it returns has to exist already.
    const auto created = first.createdCount();
    first.payInteractor();
    first.paymentRestoreInteractor();
    EXPECT_EQ(first.createdCount(), created) << "a second look-up built something again";

    // Both containers are alive here, so equal addresses could only mean a shared object, not
    // memory that was freed and used again.
    EXPECT_NE(first.sessionStorage(), second.sessionStorage());
    EXPECT_NE(first.paymentApiDataSource(), second.paymentApiDataSource());
    EXPECT_NE(first.payInteractor(), second.payInteractor());
    EXPECT_NE(first.paymentStatusInteractor(), second.paymentStatusInteractor());
}

TEST_F(CommonInjectorTest, ModulesAreImportedOnTheFirstLookUpInTheirOrder) {
    CommonInjector mock(mockConfig(), ApiVersion::V2);
    // Constructing a container imports nothing. The single look-up that follows imports the whole
    // list, not just the module that holds the session repository.
    EXPECT_TRUE(mock.importedModules().empty());
    mock.sessionRepository();
    // The vectors are compared element by element, so moving a module in the import order fails
    // the test even if the set of modules stays the same.
    const std::vector<std::string_view> withoutNetwork{
        "acsModule",      "threeds2Module", "sessionModule",      "dispatchersModule",
        "serializationModule", "dataSourceModule", "initModule",  "customerModule",
        "paymentModule",  "statusModule",   "clarificationModule", "analyticsModule"};
    EXPECT_EQ(mock.importedModules(), withoutNetwork);

    CommonInjector real(networkConfig(), ApiVersion::V2);
    real.json();
    auto withNetwork = withoutNetwork;
    // The network module comes first and the other twelve keep their order, which gives the 13
    // names expected of kModuleNames.
    withNetwork.insert(withNetwork.begin(), "networkModule");
    EXPECT_EQ(real.importedModules(), withNetwork);
    EXPECT_EQ(CommonInjector::kModuleNames.size(), 13u);
}

TEST_F(CommonInjectorTest, MockConfigurationGetsTheFourMockDataSourcesAndNoNetworkObjects) {
    CommonInjector container(mockConfig(), ApiVersion::V2);
    EXPECT_TRUE(container.isMock());
    EXPECT_NE(std::dynamic_pointer_cast<PaymentApiDataSourceMock>(container.paymentApiDataSource()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<AnalyticsApiDataSourceMock>(container.analyticsApiDataSource()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<AcsDataSourceMock>(container.acsDataSource()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Threeds2DataSourceMock>(container.threeds2DataSource()), nullptr);
    // In a mock container these look-ups throw instead of returning null, so code that can run
    // with either configuration has to check isMock() first.
    EXPECT_THROW(container.httpClient(), std::logic_error);
    EXPECT_THROW(container.apiNetworkClient(), std::logic_error);
    EXPECT_THROW(container.connectivityStatus(), std::logic_error);
    EXPECT_THROW(container.webSocketEngine(), std::logic_error);
}

TEST_F(CommonInjectorTest, NetworkConfigurationGetsTheRestDataSourcesOverTwoClientsOfOneEngine) {
    CommonInjector container(networkConfig(), ApiVersion::V2);
    EXPECT_FALSE(container.isMock());
    EXPECT_NE(std::dynamic_pointer_cast<PaymentApiDataSourceImpl>(container.paymentApiDataSource()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<AnalyticsApiDataSourceImpl>(container.analyticsApiDataSource()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<AcsDataSourceImpl>(container.acsDataSource()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Threeds2DataSourceImpl>(container.threeds2DataSource()), nullptr);
    // Both clients must be non-null before they are compared, since one null and one real client
    // would also count as different.
    ASSERT_NE(container.httpClient(), nullptr);
    ASSERT_NE(container.externalHttpClient(), nullptr);
    EXPECT_NE(container.httpClient(), container.externalHttpClient());

    // The WebSocket endpoint is the "/ws" path of the WebSocket host; building it opens nothing.
    auto webSocket = std::dynamic_pointer_cast<PlatformWebSocketEngine>(container.webSocketEngine());
    // The cast yields null for any other engine type, and the assertion stops the test before the
    // pointer is dereferenced.
    ASSERT_NE(webSocket, nullptr);
    // The host is the second argument given to release() in networkConfig(), passed there without
    // a scheme; the secure WebSocket scheme is added when the address is built.
    EXPECT_EQ(webSocket->address(), "wss://ws.example.test/ws");
}

}  // namespace
}  // namespace tazu::core
