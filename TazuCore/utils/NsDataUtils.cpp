/*
 * Copies bytes into and out of an immutable shared data object. Empty input gives no object and
 * empty data gives no array, so callers must handle absence on both ways.
 */
#include "TazuCore/utils/NsDataUtils.h"

namespace tazu::core {

std::shared_ptr<const NsData> NsData::dataWithBytes(const void* bytes, std::size_t length) {
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    std::vector<std::uint8_t> copy;
    // A null pointer gives an empty object, whatever the length says.
    if (first != nullptr) copy.assign(first, first + length);
    return std::shared_ptr<const NsData>(new NsData(std::move(copy)));
}

std::shared_ptr<const NsData> toNSData(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    return NsData::dataWithBytes(bytes.data(), bytes.size());
}

std::optional<std::vector<std::uint8_t>> toByteArray(const NsData& data) {
    if (data.bytes() == nullptr) return std::nullopt;
    return std::vector<std::uint8_t>(data.bytes(), data.bytes() + data.length());
}

}  // namespace tazu::core
