/*
 * Guards an ordered map of field values with one mutex, which each method holds to its end, so
 * values() never sees a list that put() has stored only in part.
 */
#include "TazuCore/domain/interactors/pay/CustomerFieldValueMap.h"

namespace tazu::core {

void CustomerFieldValueMap::clear() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

void CustomerFieldValueMap::put(const Values& values) {
    std::lock_guard lock(mutex_);
    for (const auto& value : values) {
        if (value) values_.put(value->name, value);
    }
}

CustomerFieldValueMap::Values CustomerFieldValueMap::values() const {
    std::lock_guard lock(mutex_);
    Values copy;
    copy.reserve(values_.size());
    for (const auto& entry : values_) copy.push_back(entry.second);
    return copy;
}

std::optional<std::string> CustomerFieldValueMap::valueOf(const std::string& name) const {
    std::lock_guard lock(mutex_);
    // This points at the map's own entry, so the text is copied out before the lock is released.
    const auto* value = values_.get(name);
    if (!value) return std::nullopt;
    return (*value)->value;
}

}  // namespace tazu::core
