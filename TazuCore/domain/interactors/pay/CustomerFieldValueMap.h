#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/customer/CustomerFieldValue.h"
#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

// The customer-field values collected for one pay request, keyed by field name in the order
// the names first arrived; a value stored under a known name replaces the old one in place.
// Every operation sees and leaves whole values, from any thread.
class CustomerFieldValueMap {
public:
    using Value = std::shared_ptr<const CustomerFieldValue>;
    using Values = std::vector<Value>;

    void clear();
    // Stores each value under its own name, in list order; null entries are skipped.
    void put(const Values& values);
    // A copy of the values, in map order.
    Values values() const;
    // The text stored under `name`; none when nothing is.
    std::optional<std::string> valueOf(const std::string& name) const;

private:
    mutable std::mutex mutex_;
    OrderedMap<std::string, Value> values_;
};

}  // namespace tazu::core
