#pragma once

#include "TazuCore/data/source/network/Threeds2DataSource.h"

namespace tazu::core {

// 3-D Secure 2 pages of a mock session: always an empty page, whatever is posted.
class Threeds2DataSourceMock final : public Threeds2DataSource {
public:
    boost::asio::awaitable<Response<std::string>> loadThreeds2PageContent(std::string url, Params params) override;
};

}  // namespace tazu::core
