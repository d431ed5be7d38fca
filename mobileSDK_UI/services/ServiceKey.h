#pragma once

#include <string>
#include <string_view>

namespace mobileSDK_UI {
namespace detail {

// The type's printed name without its namespaces ("mobileSDK_UI::PayInteractor" gives
// "PayInteractor"); namespaces inside template arguments stay.
std::string simpleTypeName(std::string_view qualifiedName);

// The compiler's spelling of T, cut out of the function signature it prints.
template <typename T>
constexpr std::string_view qualifiedTypeName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    const auto start = signature.find("T = ") + 4;
    const auto end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

}  // namespace detail

// The registry key of T: the same text for registration and lookup, so a service is found
// exactly under the type it was registered as.
template <typename T>
const std::string& serviceKey() {
    static const std::string key = detail::simpleTypeName(detail::qualifiedTypeName<T>());
    return key;
}

}  // namespace mobileSDK_UI
