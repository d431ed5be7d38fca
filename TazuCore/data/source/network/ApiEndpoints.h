#pragma once

#include <string>

#include "TazuCore/data/source/network/ApiVersion.h"

namespace tazu::core {

// The endpoint paths of one session's REST API ("/v2/card/sale"), composed once. The data
// sources post to them and the REST client's plug-ins compare request paths with the same
// texts, so both always agree. A path holds neither scheme, host nor query.
class ApiEndpoints {
public:
    explicit ApiEndpoints(ApiVersion version = ApiVersion::V2);

    const std::string init;
    const std::string status;
    const std::string clarification;
    const std::string customerAccountDelete;
    const std::string analyticsErrorEvent;
    const std::string cardSale;
    const std::string cardSaleSaved;
    const std::string cardVerify;
    const std::string cardTokenize;
    const std::string cardSaleToken;
    const std::string cardAuth;
    const std::string cardAuthSaved;
    const std::string cardAuthToken;
    const std::string googlePaySale;
    const std::string googlePayAuth;
    const std::string googlePayVerify;
    const std::string applePaySale;
    const std::string applePayAuth;
    const std::string applePayVerify;
    const std::string processNotification;
};

}  // namespace tazu::core
