/*
 * Describes the host from uname() and derives an identifier per application by hashing the machine
 * id together with the main bundle's identifier. current() gets the id from the source it is given
 * and passes it to vendorIdentifier(). The host has to register its bundle first: until then the
 * hash covers an empty bundle id, and the result changes once a real one is set.
 */
#include "Platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <openssl/evp.h>

#include "Platform/MainBundle.h"

namespace platform {
namespace {

std::string trimmed(std::string text) {
    const char* blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::array<unsigned char, 32> sha256(std::string_view data) {
    std::array<unsigned char, 32> digest{};
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

}  // namespace

std::optional<std::string> readMachineId() {
    std::ifstream file("/etc/machine-id");
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    std::string id = trimmed(content.str());
    if (id.empty()) return std::nullopt;
    return id;
}

std::string vendorIdentifier(std::string_view machineId, std::string_view bundleId) {
    std::string input("vendor-id");
    // The NUL after each part keeps the boundaries in the hash: "ab" with "c" differs from "a"
    // with "bc". Changing the prefix or the order changes every identifier.
    input.push_back('\0');
    input.append(machineId);
    input.push_back('\0');
    input.append(bundleId);
    auto bytes = sha256(input);
    // Only the high four bits are replaced: 0x3C becomes 0x8C.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x80);  // version 8
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC variant
    std::string text;
    text.reserve(36);
    char hex[3];
    // Half of the 32-byte digest is used; the dashes give groups of 8-4-4-4-12 digits.
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        std::snprintf(hex, sizeof hex, "%02X", bytes[static_cast<std::size_t>(i)]);
        text.append(hex);
    }
    return text;
}

DeviceInfo DeviceInfo::current(const MachineIdSource& machineId) {
    DeviceInfo info;
    struct utsname names {};
    if (uname(&names) == 0) {
        info.systemName = names.sysname;
        info.systemVersion = names.release;
        info.model = names.machine;
    }
    info.name = info.model;
    // An empty source yields no identifier; calling it would throw.
    if (auto id = machineId ? machineId() : std::nullopt) {
        info.identifierForVendor = vendorIdentifier(*id, mainBundle().identifier.value_or(""));
    }
    return info;
}

}  // namespace platform
