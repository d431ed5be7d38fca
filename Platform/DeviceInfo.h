#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What a phone OS tells an app about the device it runs on, for a Linux host.
namespace platform {

// Reads the host's machine id; none when it cannot be read or is empty.
using MachineIdSource = std::function<std::optional<std::string>()>;

// /etc/machine-id without surrounding white space.
std::optional<std::string> readMachineId();

// A stable identifier for one application on one machine, in the form of an upper-case UUID
// (version 8: a name-based SHA-256). The machine id itself cannot be recovered from it, and two
// applications on the same machine get different identifiers.
std::string vendorIdentifier(std::string_view machineId, std::string_view bundleId);

struct DeviceInfo {
    std::string systemName;     // kernel name, e.g. "Linux"
    std::string systemVersion;  // kernel release
    std::string model;          // hardware name, e.g. "x86_64"
    std::string name;           // the name the device goes by; the model on Linux
    std::optional<std::string> identifierForVendor;  // none without a machine id

    // This machine, seen by the application registered as the main bundle.
    static DeviceInfo current(const MachineIdSource& machineId = readMachineId);
};

}  // namespace platform
