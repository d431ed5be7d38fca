/*
 * Moves the two 3-D Secure 2 parts into const members, each independently absent or present.
 */
#include "TazuCore/domain/entities/threeDSecure/Threeds2.h"

#include <utility>

namespace tazu::core {

Threeds2::Threeds2(std::shared_ptr<const Threeds2Iframe> iframe, std::optional<Threeds2Redirect> redirect)
    : iframe(std::move(iframe)), redirect(std::move(redirect)) {}

}  // namespace tazu::core
