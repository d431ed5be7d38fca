#pragma once

#include <memory>
#include <string>
#include <utility>

namespace tazu::core {

// The shape shared by the name-and-value records: a name and a value, both texts, kept
// unchanged. Each record is its own type and compares by identity.
template <typename Record>
class NameValueRecord {
public:
    NameValueRecord(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

    static std::shared_ptr<const Record> fromNameWithValue(std::string name, std::string value) {
        return std::make_shared<const Record>(std::move(name), std::move(value));
    }

    const std::string name;
    const std::string value;
};

}  // namespace tazu::core
