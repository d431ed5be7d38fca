/*
 * Leaves text unformatted, for inputs such as the security code that need an edit policy but show
 * just what the model stores.
 */
#pragma once

#include "mobileSDK_UI/fields/CustomFormatterTransformation.h"

namespace mobileSDK_UI {

// The text as typed, in both directions.
class EmptyTransformation final : public CustomFormatterTransformation {
public:
    QString transformed(const QString& modelText) const override { return modelText; }
    QString untransformed(const QString& shownText) const override { return shownText; }
    bool isFormattingCharacter(QStringView) const override { return false; }
};

}  // namespace mobileSDK_UI
