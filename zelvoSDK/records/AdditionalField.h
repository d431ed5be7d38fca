#pragma once

#include <string>

#include "zelvoSDK/Export.h"
#include "zelvoSDK/records/AdditionalFieldType.h"

namespace zelvoSDK {

// A customer value the host already knows, sent with the session's first request and offered to
// the UI. Nothing is checked, trimmed or merged.
class ZELVO_EXPORT AdditionalField {
public:
    // A field the provider knows by type; serverName stays empty.
    AdditionalField(AdditionalFieldType type, std::string value);

    // A field of any other name: type Custom.
    static AdditionalField custom(std::string customName, std::string value);

    // The name the field goes out under: its own server name for Custom (even when empty or equal
    // to a known name), the type's server name otherwise.
    std::string wireName() const;

    bool operator==(const AdditionalField&) const = default;

    AdditionalFieldType type;
    std::string value;
    std::string serverName;  // used only by Custom
};

}  // namespace zelvoSDK
