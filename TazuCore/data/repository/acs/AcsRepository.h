#pragma once

#include <string>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"

namespace tazu::core {

// The 3-D Secure version 1 page of the issuer.
class AcsRepository {
public:
    virtual ~AcsRepository() = default;
    virtual boost::asio::awaitable<Response<std::string>> loadAcsPageContent(std::string paReq, std::string acsUrl,
                                                                             std::string md, std::string termUrl) = 0;
};

}  // namespace tazu::core
