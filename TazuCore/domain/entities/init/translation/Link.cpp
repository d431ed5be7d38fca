/*
 * Stores a link's address and words unchanged, moving both strings into const members.
 */
#include "TazuCore/domain/entities/init/translation/Link.h"

#include <utility>

namespace tazu::core {

Link::Link(std::optional<std::string> url, std::optional<std::string> message)
    : url(std::move(url)), message(std::move(message)) {}

}  // namespace tazu::core
