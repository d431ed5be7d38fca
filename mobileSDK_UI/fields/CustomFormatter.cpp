/*
 * Adapts a text transformation to a formatter interface by forwarding both directions to it; the
 * transformation must not be null, as each conversion calls through it.
 */
#include "mobileSDK_UI/fields/CustomFormatter.h"

#include <utility>

namespace mobileSDK_UI {

CustomFormatter::CustomFormatter(std::shared_ptr<const CustomFormatterTransformation> transformation)
    : transformation_(std::move(transformation)) {}

std::optional<QString> CustomFormatter::stringFor(const QVariant& value) const {
    // Checked before toString, which would otherwise turn a number such as 12 into a text.
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return transformation_->transformed(value.toString());
}

bool CustomFormatter::getObjectValue(QString* object, const QString& string) const {
    // A null object skips the conversion and still reports success.
    if (object != nullptr) *object = transformation_->untransformed(string);
    return true;
}

}  // namespace mobileSDK_UI
