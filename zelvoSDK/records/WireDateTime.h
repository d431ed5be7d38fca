#pragma once

#include <chrono>
#include <ctime>
#include <string>

namespace zelvoSDK {

// The local time of day "HH:mm:ss" and date "dd-MM-yyyy" that the provider reads. Always
// Gregorian with ASCII digits: the host's locale and calendar settings never change them.
struct WireDateTime {
    std::string time;
    std::string date;

    // From broken-down local time (the fields of std::tm).
    static WireDateTime of(const std::tm& local);
    // One instant in the device's current time zone.
    static WireDateTime at(std::chrono::system_clock::time_point instant);
};

}  // namespace zelvoSDK
