#pragma once

// What reaches the provider for a request record: the record written by its own table and,
// for the calls that carry a session id, that id put last the way the network client does it.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TazuCore/data/source/network/entities/recipeint/ApiRecipientInfo.h"
#include "TazuCore/data/source/network/entities/recurrent/ApiRecurrentInfo.h"
#include "TazuCore/utils/json/Json.h"

namespace tazu::core::wire {

template <typename R>
std::string written(const R& record) {
    return Json().encodeToString(record);
}

inline std::string withSessionId(const std::string& body, const std::string& sid = "S-1") {
    const Json json;
    auto map = json.decodeToObjectMap(body);
    EXPECT_TRUE(map.ok()) << body;
    if (!map.ok()) return {};
    map->put("sid", nlohmann::ordered_json(sid));
    return json.encodeObjectMap(*map);
}

// The pay repository's metadata step, with fixed values, for bodies that show every key.
template <typename R>
R withMetadata(R request) {
    request.paymentId = "P-1";
    request.receiptData = "rcpt";
    request.recurring =
        ApiRecurrentInfo(false, "R", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                         std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    request.recipient = ApiRecipientInfo(std::nullopt, std::nullopt, std::nullopt, "5555000011112222", std::nullopt,
                                         std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    return request;
}

// The members of withMetadata() as written, ahead of a record's own keys.
inline constexpr const char* kMetadataMembers =
    R"("payment_id":"P-1","receipt_data":"rcpt","recurring":{"register":false,"type":"R"},)"
    R"("recipient":{"pan":"5555000011112222"},)";

}  // namespace tazu::core::wire
