#include "TazuCore/data/source/network/mock/NotImplementedError.h"

#include <utility>

namespace tazu::core {

NotImplementedError::NotImplementedError(std::string message) : Throwable(std::move(message)) {}

// It lives with the mock data sources, not among the core's own failures.
std::string NotImplementedError::qualifiedName() const {
    return std::string("com.corvanel.tazu.core.data.source.network.mock.").append(simpleName());
}

}  // namespace tazu::core
