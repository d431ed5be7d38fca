/*
 * Moves the redirect's URL and method into const members, without checking either value.
 */
#include "TazuCore/domain/entities/status/RedirectInfo.h"

#include <utility>

namespace tazu::core {

RedirectInfo::RedirectInfo(std::optional<std::string> url, std::optional<std::string> method)
    : url(std::move(url)), method(std::move(method)) {}

}  // namespace tazu::core
