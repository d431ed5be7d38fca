#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "zelvoSDK/Export.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "zelvoSDK/records/ActionType.h"
#include "zelvoSDK/records/AdditionalField.h"
#include "zelvoSDK/records/ApplePayOptions.h"
#include "zelvoSDK/records/Color.h"
#include "zelvoSDK/records/Image.h"
#include "zelvoSDK/records/MockModeType.h"
#include "zelvoSDK/records/PaymentError.h"
#include "zelvoSDK/records/RecipientInfo.h"
#include "zelvoSDK/records/RecurrentInfo.h"
#include "zelvoSDK/records/ScreenDisplayMode.h"
#include "zelvoSDK/records/ThreeDSecureInfo.h"

namespace zelvoSDK {

// The host's description of one payment. The merchant's parameters live in the core's
// PaymentInfo that this record owns; the SDK reads the record live during the flow, so hold it
// in a std::shared_ptr and change it there. Nothing is validated here except what the core cannot
// carry (see checkBeforeFlow).
class ZELVO_EXPORT PaymentOptions {
public:
    using ActionType = zelvoSDK::ActionType;
    using AdditionalFields = std::vector<std::shared_ptr<AdditionalField>>;

    PaymentOptions(std::int32_t projectID, std::string paymentID, std::int64_t paymentAmount,
                   std::string paymentCurrency);
    // An empty description counts as none; the other texts are kept as given, empty included.
    PaymentOptions(std::int32_t projectID, std::string paymentID, std::int64_t paymentAmount,
                   std::string paymentCurrency, std::optional<std::string> paymentDescription,
                   std::optional<std::string> customerID, std::optional<std::string> regionCode,
                   std::optional<std::string> token);

    // A copy would share the one PaymentInfo with its original.
    PaymentOptions(const PaymentOptions&) = delete;
    PaymentOptions& operator=(const PaymentOptions&) = delete;

    const std::shared_ptr<ApplePayOptions>& applePayOptions() const { return applePayOptions_; }
    void setApplePayOptions(std::shared_ptr<ApplePayOptions> options) { applePayOptions_ = std::move(options); }

    const std::shared_ptr<const Image>& logoImage() const { return logoImage_; }
    void setLogoImage(std::shared_ptr<const Image> image) { logoImage_ = std::move(image); }

    const std::optional<Color>& brandColor() const { return brandColor_; }
    void setBrandColor(std::optional<Color> color) { brandColor_ = color; }

    bool isDarkThemeOn() const { return isDarkThemeOn_; }
    void setIsDarkThemeOn(bool on) { isDarkThemeOn_ = on; }

    MockModeType mockModeType() const { return mockModeType_; }
    void setMockModeType(MockModeType mode) { mockModeType_ = mode; }

    // Stored as given; a value outside the table is refused when a flow starts (checkBeforeFlow).
    ActionType action() const { return action_; }
    void setAction(ActionType action) { action_ = action; }

    const std::shared_ptr<RecurrentInfo>& recurrentInfo() const { return recurrentInfo_; }
    void setRecurrentInfo(std::shared_ptr<RecurrentInfo> info) { recurrentInfo_ = std::move(info); }

    const std::optional<AdditionalFields>& additionalFields() const { return additionalFields_; }
    void setAdditionalFields(std::optional<AdditionalFields> fields) { additionalFields_ = std::move(fields); }

    const std::shared_ptr<RecipientInfo>& recipientInfo() const { return recipientInfo_; }
    void setRecipientInfo(std::shared_ptr<RecipientInfo> info) { recipientInfo_ = std::move(info); }

    bool hideScanningCards() const { return hideScanningCards_; }
    void setHideScanningCards(bool hide) { hideScanningCards_ = hide; }

    const std::set<ScreenDisplayMode>& screenDisplayModes() const { return screenDisplayModes_; }
    void setScreenDisplayModes(std::set<ScreenDisplayMode> modes) { screenDisplayModes_ = std::move(modes); }
    void addScreenDisplayMode(ScreenDisplayMode mode) { screenDisplayModes_.insert(mode); }

    // These read and write the core PaymentInfo on every call; absent is the core's absent.
    bool hideSavedWallets() const { return paymentInfo_->hideSavedWallets; }
    void setHideSavedWallets(bool hide) { paymentInfo_->hideSavedWallets = hide; }
    const std::optional<std::string>& languageCode() const { return paymentInfo_->languageCode; }
    void setLanguageCode(std::optional<std::string> code) { paymentInfo_->languageCode = std::move(code); }
    const std::optional<std::string>& signature() const { return paymentInfo_->signature; }
    void setSignature(std::optional<std::string> signature) { paymentInfo_->signature = std::move(signature); }
    const std::optional<std::string>& forcePaymentMethod() const { return paymentInfo_->forcePaymentMethod; }
    void setForcePaymentMethod(std::optional<std::string> code) { paymentInfo_->forcePaymentMethod = std::move(code); }
    const std::optional<std::string>& receiptData() const { return paymentInfo_->receiptData; }
    void setReceiptData(std::optional<std::string> data) { paymentInfo_->receiptData = std::move(data); }

    // The text the merchant's server signs, computed afresh from every value set so far (the
    // signature itself is not part of it). Read it after all other settings.
    std::string paramsForSignature() const { return paymentInfo_->getParamsForSignature(); }

    // Converts the tree now and puts the copy into the payment; later changes to the tree need
    // another call. A tree with a number the core cannot hold is refused: the payment then has no
    // 3-D Secure data, the refusal is returned and the next flow ends with it at once.
    std::optional<PaymentError> setThreeDSecureInfo(const ThreeDSecureInfo& info);
    // Removes the 3-D Secure data (and any refusal of an earlier tree).
    void setThreeDSecureInfo(std::nullptr_t);

    // Why a flow cannot start with these options, if it cannot: an action outside the table, a
    // refused 3-D Secure tree, a recurrent interval the core cannot hold. The SDK ends such a
    // flow at once with status 500 and this error, before any request.
    std::optional<PaymentError> checkBeforeFlow() const;

    // The core record behind the pass-through values, for the SDK's own use.
    const std::shared_ptr<tazu::core::PaymentInfo>& paymentInfo() const { return paymentInfo_; }

private:
    std::shared_ptr<tazu::core::PaymentInfo> paymentInfo_;
    std::shared_ptr<ApplePayOptions> applePayOptions_;
    std::shared_ptr<const Image> logoImage_;
    std::optional<Color> brandColor_;
    bool isDarkThemeOn_ = false;
    MockModeType mockModeType_ = MockModeType::Off;
    ActionType action_ = ActionType::Sale;
    std::shared_ptr<RecurrentInfo> recurrentInfo_;
    std::optional<AdditionalFields> additionalFields_;
    std::shared_ptr<RecipientInfo> recipientInfo_;
    bool hideScanningCards_ = false;
    std::set<ScreenDisplayMode> screenDisplayModes_;
    std::optional<PaymentError> threeDSecureRefusal_;
};

}  // namespace zelvoSDK
