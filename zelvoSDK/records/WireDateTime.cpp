/*
 * Turns an instant or a broken-down time into zero-padded time and date text. at() converts the
 * instant to local time and hands it to of(), which writes each number through appendPadded.
 */
#include "zelvoSDK/records/WireDateTime.h"

#include <charconv>
#include <cstddef>

namespace zelvoSDK {

namespace {

// At least `width` digits, zero-filled. std::to_chars ignores every locale.
void appendPadded(std::string& text, long value, int width) {
    // Room for the 19 digits of a 64-bit long. The sign is written apart from them, so -5 at width
    // 2 gives -05.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value < 0 ? -value : value).ptr;
    const auto count = static_cast<int>(end - digits);
    if (value < 0) text.push_back('-');
    if (count < width) text.append(static_cast<std::size_t>(width - count), '0');
    text.append(digits, static_cast<std::size_t>(count));
}

}  // namespace

WireDateTime WireDateTime::of(const std::tm& local) {
    WireDateTime wire;
    appendPadded(wire.time, local.tm_hour, 2);
    wire.time.push_back(':');
    appendPadded(wire.time, local.tm_min, 2);
    wire.time.push_back(':');
    appendPadded(wire.time, local.tm_sec, 2);

    appendPadded(wire.date, local.tm_mday, 2);
    wire.date.push_back('-');
    // std::tm counts months from 0, so January is written as 01.
    appendPadded(wire.date, local.tm_mon + 1, 2);
    wire.date.push_back('-');
    // Years count from 1900: 125 gives 2025.
    appendPadded(wire.date, static_cast<long>(local.tm_year) + 1900, 4);
    return wire;
}

WireDateTime WireDateTime::at(std::chrono::system_clock::time_point instant) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    // localtime_r re-reads the zone and shares no buffer between threads.
    if (localtime_r(&seconds, &local) == nullptr) gmtime_r(&seconds, &local);
    return of(local);
}

}  // namespace zelvoSDK
