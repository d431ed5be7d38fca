/*
 * Stores the URL and form fields; absent params stay distinct from an empty map.
 */
#include "TazuCore/domain/entities/threeDSecure/Threeds2Iframe.h"

#include <utility>

namespace tazu::core {

Threeds2Iframe::Threeds2Iframe(std::string url, std::optional<Threeds2Iframe::Params> params)
    : url(std::move(url)), params(std::move(params)) {}

}  // namespace tazu::core
