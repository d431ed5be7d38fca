#include "mobileSDK_UI/services/Texts.h"

#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {

QString Texts::getString(const QString& key) const {
    return QString::fromStdString(mobileSDK_UI::getString(sdkBundle(), key.toStdString()));
}

QString Texts::getOverriddenString(const QString& key, const QVariant& variant) const {
    std::optional<std::string> variantText;
    if (!variant.isNull()) variantText = variant.toString().toStdString();
    return QString::fromStdString(mobileSDK_UI::getOverriddenString(key.toStdString(), variantText));
}

}  // namespace mobileSDK_UI
