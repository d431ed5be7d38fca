#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tazu::core {

// The host platform's immutable data object, as the conversions below see it: it owns a copy
// of its bytes, and an empty one has no byte pointer at all.
class NsData {
public:
    static std::shared_ptr<const NsData> dataWithBytes(const void* bytes, std::size_t length);

    const std::uint8_t* bytes() const { return storage_.empty() ? nullptr : storage_.data(); }
    std::size_t length() const { return storage_.size(); }

private:
    explicit NsData(std::vector<std::uint8_t> storage) : storage_(std::move(storage)) {}

    std::vector<std::uint8_t> storage_;
};

// A copy of the bytes as a data object; none for an empty array.
std::shared_ptr<const NsData> toNSData(const std::vector<std::uint8_t>& bytes);

// A copy of the data's bytes; none when it has no byte pointer (empty data).
std::optional<std::vector<std::uint8_t>> toByteArray(const NsData& data);

}  // namespace tazu::core
