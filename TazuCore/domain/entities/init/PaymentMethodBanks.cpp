/*
 * Stores the four optional fields of a bank unchanged; the strings are moved in, and absent ones
 * stay absent.
 */
#include "TazuCore/domain/entities/init/PaymentMethodBanks.h"

#include <utility>

namespace tazu::core {

PaymentMethodBanks::PaymentMethodBanks(std::optional<std::int32_t> id, std::optional<std::string> name, std::optional<std::string> logo, std::optional<std::string> nativeName)
    : id(id), name(std::move(name)), logo(std::move(logo)), nativeName(std::move(nativeName)) {}

}  // namespace tazu::core
