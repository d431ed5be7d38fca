#pragma once

#include <string>

namespace zelvoSDK {

// Why a record could not be read from its JSON form. Decoding stops at the first failing member.
struct DecodingError {
    enum class Kind {
        TypeMismatch,   // a member of the wrong JSON kind (a number where a text belongs, ...)
        ValueNotFound,  // a required member holding null
        KeyNotFound,    // a required member missing
        DataCorrupted,  // not JSON at all, or a value outside what the member allows
    };

    Kind kind;
    std::string key;  // the failing member; empty when the whole value is at fault
    std::string description;

    bool operator==(const DecodingError&) const = default;
};

}  // namespace zelvoSDK
