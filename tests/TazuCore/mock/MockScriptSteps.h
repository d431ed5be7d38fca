/*
 * Reduces a status script to plain comparable values, so that a test can check a whole script with
 * one equality. stepsOf reads the entries of a config in order, and step builds an expected entry
 * from a type argument.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "TazuCore/mock/payment/MockPaymentStatusesConfig.h"
#include "TazuCore/mock/payment/statuses/MockBaseStatus.h"

namespace tazu::core::testing {

// One entry of a status script: its class and its duration.
struct Step {
    std::type_index type;
    std::optional<std::int64_t> millis;
    bool operator==(const Step&) const = default;
};

inline std::vector<Step> stepsOf(const MockPaymentStatusesConfig& config) {
    std::vector<Step> steps;
    for (const auto& status : config.statuses) {
        // typeid on this reference gives the entry's dynamic class; the script must hold no null,
        // since each entry is dereferenced here.
        const MockBaseStatus& entry = *status;
        std::optional<std::int64_t> millis;
        if (entry.duration()) millis = entry.duration()->millis();
        steps.push_back({typeid(entry), millis});
    }
    return steps;
}

template <typename T>
Step step(std::optional<std::int64_t> millis = std::nullopt) {
    return {typeid(T), millis};
}

}  // namespace tazu::core::testing
