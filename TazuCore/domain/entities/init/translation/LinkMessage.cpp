/*
 * Stores a text and its links unchanged; an absent list stays distinct from an empty one.
 */
#include "TazuCore/domain/entities/init/translation/LinkMessage.h"

#include <utility>

namespace tazu::core {

LinkMessage::LinkMessage(std::optional<std::string> message, std::optional<Links> links)
    : message(std::move(message)), links(std::move(links)) {}

}  // namespace tazu::core
