#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "mobileSDK_UI/fields/CustomFormatterTransformation.h"

namespace mobileSDK_UI {

// A transformation in the shape of a value formatter: the styled input asks it for the shown
// text of a model value and for the model text of what the field shows.
class CustomFormatter {
public:
    explicit CustomFormatter(std::shared_ptr<const CustomFormatterTransformation> transformation);

    const CustomFormatterTransformation& transformation() const { return *transformation_; }

    // Only a string value has a shown text; anything else (nothing, a number) gives none.
    std::optional<QString> stringFor(const QVariant& value) const;
    // Always succeeds: the model text of a shown text.
    bool getObjectValue(QString* object, const QString& string) const;

private:
    std::shared_ptr<const CustomFormatterTransformation> transformation_;
};

}  // namespace mobileSDK_UI
