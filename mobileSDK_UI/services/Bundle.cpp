/*
 * Reads the string tables of a resource folder up front and answers text, image and info lookups
 * over it. The constructor passes the JSON files through readTable into tables_, and
 * localizedString then only searches that map, whereas imageUrl asks the file system again on each
 * call. sdkBundle makes one shared instance, over the resources compiled into the library.
 */
#include "mobileSDK_UI/services/Bundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace mobileSDK_UI {
namespace {

constexpr std::string_view kDefaultTable = "Localizable";

// A file that cannot be opened, is not valid JSON or has no object at its root gives an empty
// table. Values that are not strings are skipped, so their keys later count as missing.
std::unordered_map<std::string, std::string> readTable(const QString& file) {
    std::unordered_map<std::string, std::string> table;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) return table;
    const QJsonObject entries = QJsonDocument::fromJson(input.readAll()).object();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry.value().isString()) table.emplace(entry.key().toStdString(), entry.value().toString().toStdString());
    }
    return table;
}

// Image names can come from the provider (an alternative method's code names its icon), so a
// name is only ever a file name inside the bundle's image folder.
bool isPlainName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

}  // namespace

Bundle::Bundle(QString path, InfoDictionary info) : path_(std::move(path)), info_(std::move(info)) {
    const QDir strings(path_ + QStringLiteral("/strings"));
    for (const QFileInfo& file : strings.entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        // The table is named after the file without its last extension: "Localizable.json" becomes
        // "Localizable", the name an empty table argument stands for.
        tables_.emplace(file.completeBaseName().toStdString(), readTable(file.filePath()));
    }
}

std::string Bundle::localizedString(std::string_view key, std::string_view value, std::string_view table) const {
    const auto entries = tables_.find(std::string(table.empty() ? kDefaultTable : table));
    if (entries != tables_.end()) {
        // An entry with an empty text still counts as found and does not fall back to `value`.
        if (const auto found = entries->second.find(std::string(key)); found != entries->second.end()) {
            return found->second;
        }
    }
    return std::string(value.empty() ? key : value);
}

std::optional<QUrl> Bundle::imageUrl(std::string_view name) const {
    if (!isPlainName(name)) return std::nullopt;
    const QString base = path_ + QStringLiteral("/images/") + QString::fromUtf8(name.data(), qsizetype(name.size()));
    // The order is the preference: the .svg wins when both files exist.
    for (const auto* extension : {".svg", ".png"}) {
        const QString file = base + QLatin1String(extension);
        if (!QFile::exists(file)) continue;
        // A resource path such as ":/a/images/b.svg" has to become "qrc:/a/images/b.svg"; a local
        // file URL would not lead into the Qt resources.
        if (file.startsWith(QLatin1Char(':'))) return QUrl(QStringLiteral("qrc") + file);
        return QUrl::fromLocalFile(file);
    }
    return std::nullopt;
}

std::optional<std::string> Bundle::infoString(std::string_view key) const {
    for (const auto& [entryKey, text] : info_) {
        if (entryKey == key) return text;
    }
    return std::nullopt;
}

const SDKBundle& sdkBundle() {
    static const SDKBundle bundle(QStringLiteral(":/qt/qml/mobileSDK_UI/resources"),
                                  {{"CFBundleShortVersionString", ZELVO_SDK_VERSION},
                                   {"CFBundleVersion", ZELVO_SDK_BUILD_NUMBER}});
    return bundle;
}

}  // namespace mobileSDK_UI
