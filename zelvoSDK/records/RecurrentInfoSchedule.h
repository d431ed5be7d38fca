#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "zelvoSDK/Export.h"

namespace zelvoSDK {

// One dated amount of a recurring schedule; fixed at construction.
class ZELVO_EXPORT RecurrentInfoSchedule {
public:
    RecurrentInfoSchedule(std::string date, std::int64_t amount) : date_(std::move(date)), amount_(amount) {}

    const std::string& date() const { return date_; }  // "dd-MM-yyyy"
    std::int64_t amount() const { return amount_; }    // minor units

    bool operator==(const RecurrentInfoSchedule&) const = default;

private:
    std::string date_;
    std::int64_t amount_;
};

}  // namespace zelvoSDK
