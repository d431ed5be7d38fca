#pragma once

#include "mobileSDK_UI/fields/CustomFormatterTransformation.h"

namespace mobileSDK_UI {

// A fixed mask such as "##/##": each mask character is a slot for one character of the text,
// every other character of the mask is a literal written between them.
class InputMaskTransformation final : public CustomFormatterTransformation {
public:
    InputMaskTransformation(QChar maskCharacter, bool unmaskingEnabled, QString mask);

    QChar maskCharacter() const { return maskCharacter_; }
    bool unmaskingEnabled() const { return unmaskingEnabled_; }
    const QString& mask() const { return mask_; }
    void setMask(QString mask) { mask_ = std::move(mask); }

    // The mask applied; no literal after the text's last character, text beyond the mask dropped.
    QString transformed(const QString& modelText) const override;
    // With unmasking, every character equal to a literal is removed wherever it stands;
    // without, the text unchanged.
    QString untransformed(const QString& shownText) const override;
    bool isFormattingCharacter(QStringView character) const override;

private:
    bool isLiteral(QStringView character) const;

    QChar maskCharacter_;
    bool unmaskingEnabled_;
    QString mask_;
};

}  // namespace mobileSDK_UI
