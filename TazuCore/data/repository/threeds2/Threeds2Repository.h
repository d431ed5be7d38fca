#pragma once

#include <string>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"
#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

// A 3-D Secure 2 page, posted with the parameters the provider supplied.
class Threeds2Repository {
public:
    using Params = OrderedMap<std::string, std::string>;

    virtual ~Threeds2Repository() = default;
    virtual boost::asio::awaitable<Response<std::string>> loadThreeds2PageContent(std::string url, Params params) = 0;
};

}  // namespace tazu::core
