#pragma once

#include <string>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"

namespace tazu::core {

// Fetches the issuer's 3-D Secure version 1 page by posting the payment's ACS data to it.
class AcsDataSource {
public:
    virtual ~AcsDataSource() = default;

    // Arguments in the order of the fields of Acs; the answer is the page's text.
    virtual boost::asio::awaitable<Response<std::string>> loadAcsPageContent(std::string paReq, std::string acsUrl,
                                                                             std::string md, std::string termUrl) = 0;
};

}  // namespace tazu::core
