/*
 * Gives each customer-fields choice its upper-case text.
 */
#include "TazuCore/mock/init/MockInitCustomerFieldsConfig.h"

namespace tazu::core {

std::string_view name(MockInitCustomerFieldsConfig config) {
    switch (config) {
        case MockInitCustomerFieldsConfig::None: return "NONE";
        case MockInitCustomerFieldsConfig::All: return "ALL";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "NONE";
}

}  // namespace tazu::core
