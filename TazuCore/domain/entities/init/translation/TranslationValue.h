#pragma once

#include <memory>
#include <string>
#include <variant>

#include "TazuCore/domain/entities/init/translation/LinkMessage.h"
#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

// One server text of the "/init" answer: a plain text, or a text with links.
using TranslationValue = std::variant<std::string, std::shared_ptr<const LinkMessage>>;

// The server texts by localisation key, in the answer's order.
using TranslationMap = OrderedMap<std::string, TranslationValue>;

}  // namespace tazu::core
