#pragma once

#include <string>
#include <string_view>

namespace zelvo::demo {

// What a sample customer types into the field of this name that the provider asks for.
inline std::string sampleValueFor(std::string_view name) {
    if (name == "first_name") return "Alex";
    if (name == "last_name") return "Morgan";
    if (name == "customer_phone") return "12025550123";
    if (name == "email") return "alex.morgan@example.com";
    if (name == "Date") return "14-03-1990";
    if (name == "Number") return "42";
    if (name == "avs_data.avs_post_code") return "10001";
    if (name == "avs_data.avs_street_address") return "1 Main Street";
    return "sample";
}

}  // namespace zelvo::demo
