#pragma once

#include <string>
#include <string_view>

#include "TazuCore/network/HttpPipeline.h"
#include "TazuCore/network/features/Prepared.h"
#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

// Appends the session's request headers to every request, in the map's order. A header of the
// same name that is already there stays; the value is added beside it.
class CustomHeadersPlugin final : public RequestHook {
public:
    struct Config {
        OrderedMap<std::string, std::string> headers;
    };

    static constexpr std::string_view key = "CustomHeadersPlugin";
    static Prepared<CustomHeadersPlugin> prepare(Config config);
    static void install(std::shared_ptr<const CustomHeadersPlugin> plugin, HttpPipeline& pipeline);

    explicit CustomHeadersPlugin(OrderedMap<std::string, std::string> headers) : headers(std::move(headers)) {}

    std::optional<HttpFailure> onRequest(HttpRequest& request) const override;

    const OrderedMap<std::string, std::string> headers;
};

}  // namespace tazu::core
