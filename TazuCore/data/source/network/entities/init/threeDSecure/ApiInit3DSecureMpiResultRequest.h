/*
 * Carries the outcome of an earlier 3-D Secure authentication through three nested records. The
 * texts sit in the innermost one, and the two outer ones exist to give the JSON its shape:
 * {"customer":{"mpi_result":{...}}}. A caller builds the result first, puts it into the customer
 * and puts that into the outer object.
 */
#pragma once

#include <optional>
#include <string>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// "mpi_result": the result of an earlier 3-D Secure authentication.
struct ApiInit3DSecureMpiResultRequestMpiResult {
    // An identifier kept as text, so leading zeros and letters survive.
    std::optional<std::string> acsOperationId;
    std::optional<std::string> authenticationFlow;
    // Stored as text and not parsed here; whoever fills it is responsible for the format.
    std::optional<std::string> authenticationTimestamp;

    ApiInit3DSecureMpiResultRequestMpiResult() = default;
    ApiInit3DSecureMpiResultRequestMpiResult(std::optional<std::string> acsOperationId,
                                             std::optional<std::string> authenticationFlow,
                                             std::optional<std::string> authenticationTimestamp);

    static constexpr auto jsonSpec() {
        using R = ApiInit3DSecureMpiResultRequestMpiResult;
        // The property names are camel case and the wire keys snake case, so acsOperationId is
        // written as "acs_operation_id".
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.threeDSecure."
            "ApiInit3DSecureMpiResultRequestMpiResult",
            json::key<&R::acsOperationId>("acsOperationId", "acs_operation_id"),
            json::key<&R::authenticationFlow>("authenticationFlow", "authentication_flow"),
            json::key<&R::authenticationTimestamp>("authenticationTimestamp", "authentication_timestamp"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInit3DSecureMpiResultRequestMpiResult)
};

// "customer" of the earlier authentication data.
struct ApiInit3DSecureMpiResultRequestCustomer {
    std::optional<ApiInit3DSecureMpiResultRequestMpiResult> mpiResult;

    ApiInit3DSecureMpiResultRequestCustomer() = default;
    // Explicit, to keep a bare result from converting to a customer unnoticed.
    explicit ApiInit3DSecureMpiResultRequestCustomer(std::optional<ApiInit3DSecureMpiResultRequestMpiResult> mpiResult);

    static constexpr auto jsonSpec() {
        using R = ApiInit3DSecureMpiResultRequestCustomer;
        // Here the property name and the key differ in spelling, so both strings are given.
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.threeDSecure."
            "ApiInit3DSecureMpiResultRequestCustomer",
            json::key<&R::mpiResult>("mpiResult", "mpi_result"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInit3DSecureMpiResultRequestCustomer)
};

// "customer_mpi_result" of "secure_info".
struct ApiInit3DSecureMpiResultRequest {
    // Empty by default. A present customer may itself lack a result, so test both levels before
    // reading a text.
    std::optional<ApiInit3DSecureMpiResultRequestCustomer> customer;

    ApiInit3DSecureMpiResultRequest() = default;
    explicit ApiInit3DSecureMpiResultRequest(std::optional<ApiInit3DSecureMpiResultRequestCustomer> customer);

    static constexpr auto jsonSpec() {
        using R = ApiInit3DSecureMpiResultRequest;
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.threeDSecure.ApiInit3DSecureMpiResultRequest",
            json::key<&R::customer>("customer"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInit3DSecureMpiResultRequest)
};

}  // namespace tazu::core
