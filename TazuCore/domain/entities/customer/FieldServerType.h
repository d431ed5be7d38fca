#pragma once

#include <array>
#include <string_view>

namespace tazu::core {

// The kind of input a customer field wants.
enum class FieldServerType {
    Text,
    Tel,
    Password,
    File,
    Textarea,
    Number,
    Search,
    Url,
    Email,
    Date,
};

inline constexpr std::array<FieldServerType, 10> kAllFieldServerType{
    FieldServerType::Text,     FieldServerType::Tel,    FieldServerType::Password, FieldServerType::File,
    FieldServerType::Textarea, FieldServerType::Number, FieldServerType::Search,   FieldServerType::Url,
    FieldServerType::Email,    FieldServerType::Date,
};

// Entry name ("TEXTAREA").
std::string_view name(FieldServerType type);
// The kind's name on the wire ("textarea").
std::string_view value(FieldServerType type);

struct FieldServerTypeCompanion {
    // The entry whose wire name equals `type` exactly; Text for anything else, "" included.
    static FieldServerType from(std::string_view type);
};

}  // namespace tazu::core
