#pragma once

#include <string>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"
#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

// Fetches a 3-D Secure 2 page by posting the provider's parameters to it as a form.
class Threeds2DataSource {
public:
    using Params = OrderedMap<std::string, std::string>;

    virtual ~Threeds2DataSource() = default;

    virtual boost::asio::awaitable<Response<std::string>> loadThreeds2PageContent(std::string url,
                                                                                  Params params) = 0;
};

}  // namespace tazu::core
