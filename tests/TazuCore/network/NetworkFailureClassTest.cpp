/*
 * Checks the table that turns a failure kind and the connectivity state into a failure class,
 * under the REST rules and the form post rules. Each row gives the expected class for both rule
 * sets, so a difference between them can be read across one line.
 */
#include "TazuCore/network/NetworkFailureClass.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(NetworkFailureClassTest, RestCallsTellContentAndTimeoutApartFormPostsDoNot) {
    using K = HttpFailureKind;
    using C = NetworkFailureClass;
    constexpr auto Off = ConnectivityStatusState::Disconnected;
    constexpr auto On = ConnectivityStatusState::Connected;
    constexpr auto Unknown = ConnectivityStatusState::Unknown;
    struct Row {
        K kind;
        ConnectivityStatusState connectivity;
        C rest;
        C form;
    };
    // Only Disconnected leads to NetworkIsNotAvailable; Unknown acts like Connected, as the
    // ConnectFailed rows show. Under the REST rules a request timeout and unreadable content keep
    // their own class whatever the connectivity: RequestTimeout while disconnected gives
    // NetworkTimeout there, but NetworkIsNotAvailable for a form post. SocketTimeout gets no such
    // treatment and gives Network when connected. A missing session keeps its class under both
    // rule sets, and InvalidRequest stays Network even while disconnected.
    std::vector<Row> rows{
        {K::ConnectFailed, Off, C::NetworkIsNotAvailable, C::NetworkIsNotAvailable},
        {K::ConnectFailed, On, C::Network, C::Network},
        {K::ConnectFailed, Unknown, C::Network, C::Network},
        {K::TlsFailed, Off, C::NetworkIsNotAvailable, C::NetworkIsNotAvailable},
        {K::ConnectTimeout, Off, C::NetworkIsNotAvailable, C::NetworkIsNotAvailable},
        {K::SocketTimeout, On, C::Network, C::Network},
        {K::RequestTimeout, Off, C::NetworkTimeout, C::NetworkIsNotAvailable},
        {K::RequestTimeout, On, C::NetworkTimeout, C::Network},
        {K::RequestBodyNotJson, Off, C::ServerContentParsing, C::NetworkIsNotAvailable},
        {K::UnexpectedContentType, Off, C::NetworkIsNotAvailable, C::NetworkIsNotAvailable},
        {K::UnexpectedContentType, On, C::Network, C::Network},
        {K::AnswerNotReadable, Off, C::ServerContentParsing, C::NetworkIsNotAvailable},
        {K::AnswerNotReadable, On, C::ServerContentParsing, C::Network},
        {K::SessionNotInitialized, Off, C::SessionNotInitialized, C::SessionNotInitialized},
        {K::SessionNotInitialized, On, C::SessionNotInitialized, C::SessionNotInitialized},
        {K::InvalidRequest, Off, C::Network, C::Network},
        {K::TooManyRedirects, Off, C::NetworkIsNotAvailable, C::NetworkIsNotAvailable},
        {K::ErrorStatus, Off, C::NetworkIsNotAvailable, C::NetworkIsNotAvailable},
        {K::ErrorStatus, On, C::Network, C::Network},
    };
    for (const auto& row : rows) {
        // The message is the same in every row, so the kind is the only part of the failure that
        // varies.
        HttpFailure failure{row.kind, "m", {}};
        // Both calls get the same failure and connectivity, so the rule set alone accounts for
        // different results.
        EXPECT_EQ(classifyFailure(failure, row.connectivity, FailureRules::Rest), row.rest)
            << name(row.kind) << " " << name(row.connectivity);
        EXPECT_EQ(classifyFailure(failure, row.connectivity, FailureRules::FormPost), row.form)
            << name(row.kind) << " " << name(row.connectivity);
    }
}

}  // namespace
}  // namespace tazu::core
