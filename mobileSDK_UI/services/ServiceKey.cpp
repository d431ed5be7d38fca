/*
 * Cuts the namespaces off a printed type name, which serviceKey then uses as the registry key.
 */
#include "mobileSDK_UI/services/ServiceKey.h"

namespace mobileSDK_UI::detail {

std::string simpleTypeName(std::string_view qualifiedName) {
    // The last "::" outside template brackets ends the namespaces.
    std::size_t nameStart = 0;
    int depth = 0;
    // In "a::Box<b::C>" the first "::" sets nameStart to 3 and the second is skipped at depth 1,
    // giving "Box<b::C>".
    for (std::size_t i = 0; i < qualifiedName.size(); ++i) {
        const char c = qualifiedName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < qualifiedName.size() && qualifiedName[i + 1] == ':') {
            nameStart = i + 2;
            ++i;
        }
    }
    return std::string(qualifiedName.substr(nameStart));
}

}  // namespace mobileSDK_UI::detail
