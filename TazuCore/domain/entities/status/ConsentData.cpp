/*
 * Stores a consent's texts by moving the arguments into const members, so an absent list stays
 * distinct from an empty one.
 */
#include "TazuCore/domain/entities/status/ConsentData.h"

#include <utility>

namespace tazu::core {

ConsentData::ConsentData(std::optional<std::string> name, std::optional<std::string> message, std::optional<std::vector<std::string>> list)
    : name(std::move(name)), message(std::move(message)), list(std::move(list)) {}

}  // namespace tazu::core
