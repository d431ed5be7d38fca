#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace mobileSDK_UI {

// A folder of resources: string tables ("strings/<table>.json", one JSON object of texts by key;
// the default table is "Localizable"), images ("images/<name>.svg" or ".png") and an info
// dictionary of version texts.
class Bundle {
public:
    using InfoDictionary = std::vector<std::pair<std::string, std::string>>;

    // `path` is a folder on disk or a Qt resource folder (":/...").
    explicit Bundle(QString path, InfoDictionary info = {});
    virtual ~Bundle() = default;

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // The table's text for the key. A missing key gives `value`, or the key itself when `value`
    // is empty. An empty table name means the default table.
    std::string localizedString(std::string_view key, std::string_view value, std::string_view table = {}) const;
    // The image file of that exact name; nothing when the bundle has none, and for a name that
    // is not a plain file name (letters, digits, "_" and "-").
    std::optional<QUrl> imageUrl(std::string_view name) const;
    std::optional<std::string> infoString(std::string_view key) const;

private:
    using Table = std::unordered_map<std::string, std::string>;

    QString path_;
    InfoDictionary info_;
    // Every table, by name, read once when the bundle is made: they are part of the build and
    // never change, and a bundle may then be read from any thread.
    std::unordered_map<std::string, Table> tables_;
};

// The framework's own bundle type; it adds nothing to Bundle.
class SDKBundle final : public Bundle {
public:
    using Bundle::Bundle;
};

// The framework's bundle: its resources compiled into the library, with the SDK's version and
// build number in the info dictionary ("CFBundleShortVersionString", "CFBundleVersion").
const SDKBundle& sdkBundle();

}  // namespace mobileSDK_UI
