#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// One link of a server text: the address it opens and the words of the text that carry it.
struct ApiLinkMessageLink {
    std::optional<std::string> url;
    std::optional<std::string> messageLink;

    static constexpr auto jsonSpec() {
        using R = ApiLinkMessageLink;
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.translation.ApiLinkMessageLink",
            json::key<&R::url>("url"), json::key<&R::messageLink>("messageLink", "message_link"));
    }
    TAZU_JSON_VALUE_RECORD(ApiLinkMessageLink)
};

// A server text with links, read from a translation value that holds a JSON object as text.
struct ApiLinkMessage {
    std::optional<std::string> message;
    std::optional<std::vector<ApiLinkMessageLink>> links;

    static constexpr auto jsonSpec() {
        using R = ApiLinkMessage;
        return json::record<R>("com.corvanel.tazu.core.data.source.network.entities.init.translation.ApiLinkMessage",
                               json::key<&R::message>("message"), json::key<&R::links>("links"));
    }
    TAZU_JSON_VALUE_RECORD(ApiLinkMessage)
};

}  // namespace tazu::core
