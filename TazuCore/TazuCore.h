#pragma once

// The core's names as the host sees them: every exported type also answers to its name with
// the TazuCore prefix, so the facade and hosts can use either spelling.

#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/domain/entities/CardDate.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/domain/entities/RecipientInfo.h"
#include "TazuCore/domain/entities/RecurrentInfo.h"
#include "TazuCore/domain/entities/RecurrentInfoSchedule.h"
#include "TazuCore/domain/entities/SdkDate.h"
#include "TazuCore/domain/entities/SdkExpiry.h"
#include "TazuCore/domain/entities/analytics/error/ErrorEvent.h"
#include "TazuCore/domain/entities/clarification/ClarificationField.h"
#include "TazuCore/domain/entities/clarification/ClarificationFieldValue.h"
#include "TazuCore/domain/entities/clarification/SendClarificationResponse.h"
#include "TazuCore/domain/entities/completefield/CompleteField.h"
#include "TazuCore/domain/entities/customer/CustomerField.h"
#include "TazuCore/domain/entities/customer/CustomerFieldOption.h"
#include "TazuCore/domain/entities/customer/CustomerFieldValue.h"
#include "TazuCore/domain/entities/customer/FieldServerType.h"
#include "TazuCore/domain/entities/customer/PaymentFieldValue.h"
#include "TazuCore/domain/entities/customer/SenderFieldValue.h"
#include "TazuCore/domain/entities/customer/account/Account.h"
#include "TazuCore/domain/entities/field/FieldTypeObject.h"
#include "TazuCore/domain/entities/init/PaymentMethod.h"
#include "TazuCore/domain/entities/init/PaymentMethodBanks.h"
#include "TazuCore/domain/entities/init/PaymentMethodCard.h"
#include "TazuCore/domain/entities/init/PaymentMethodType.h"
#include "TazuCore/domain/entities/init/SavedAccount.h"
#include "TazuCore/domain/entities/init/WalletSaveMode.h"
#include "TazuCore/domain/entities/init/translation/Link.h"
#include "TazuCore/domain/entities/init/translation/LinkMessage.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "TazuCore/domain/entities/payment/PaymentFlow.h"
#include "TazuCore/domain/entities/payment/PaymentStatus.h"
#include "TazuCore/domain/entities/sale/SaleResponse.h"
#include "TazuCore/domain/entities/status/ConsentData.h"
#include "TazuCore/domain/entities/status/RedirectInfo.h"
#include "TazuCore/domain/entities/status/StatusResponse.h"
#include "TazuCore/domain/entities/threeDSecure/Acs.h"
#include "TazuCore/domain/entities/threeDSecure/AcsPage.h"
#include "TazuCore/domain/entities/threeDSecure/AcsReturnUrl.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureAccountInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureCustomerInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureGiftCardInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureMpiResultInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePage.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePageType.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePaymentInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureShippingInfo.h"
#include "TazuCore/domain/entities/threeDSecure/Threeds2.h"
#include "TazuCore/domain/entities/threeDSecure/Threeds2Iframe.h"
#include "TazuCore/domain/entities/threeDSecure/Threeds2Redirect.h"
#include "TazuCore/domain/interactors/analytics/error/ErrorEventDelegate.h"
#include "TazuCore/domain/interactors/analytics/error/ErrorEventInteractor.h"
#include "TazuCore/domain/interactors/analytics/error/ErrorEventRequest.h"
#include "TazuCore/domain/interactors/card/remove/CardRemoveDelegate.h"
#include "TazuCore/domain/interactors/card/remove/CardRemoveInteractor.h"
#include "TazuCore/domain/interactors/card/remove/CardRemoveRequest.h"
#include "TazuCore/domain/interactors/init/InitDelegate.h"
#include "TazuCore/domain/interactors/init/InitInteractor.h"
#include "TazuCore/domain/interactors/init/InitRequest.h"
#include "TazuCore/domain/interactors/pay/PayDelegate.h"
#include "TazuCore/domain/interactors/pay/PayInteractor.h"
#include "TazuCore/domain/interactors/pay/PayRequest.h"
#include "TazuCore/domain/interactors/pay/applePay/ApplePayAuthRequest.h"
#include "TazuCore/domain/interactors/pay/applePay/ApplePayRequest.h"
#include "TazuCore/domain/interactors/pay/applePay/ApplePaySaleRequest.h"
#include "TazuCore/domain/interactors/pay/applePay/ApplePayVerifyRequest.h"
#include "TazuCore/domain/interactors/pay/aps/ApsSaleRequest.h"
#include "TazuCore/domain/interactors/pay/card/StoredCardType.h"
#include "TazuCore/domain/interactors/pay/card/auth/CardAuthRequest.h"
#include "TazuCore/domain/interactors/pay/card/auth/CardAuthTokenizeRequest.h"
#include "TazuCore/domain/interactors/pay/card/auth/SavedCardAuthRequest.h"
#include "TazuCore/domain/interactors/pay/card/sale/CardSaleTokenizeRequest.h"
#include "TazuCore/domain/interactors/pay/card/sale/NewCardSaleRequest.h"
#include "TazuCore/domain/interactors/pay/card/sale/SavedCardSaleRequest.h"
#include "TazuCore/domain/interactors/pay/card/tokenize/CardTokenizeRequest.h"
#include "TazuCore/domain/interactors/pay/card/verify/CardVerifyRequest.h"
#include "TazuCore/domain/interactors/pay/googlePay/GooglePayAuthRequest.h"
#include "TazuCore/domain/interactors/pay/googlePay/GooglePayEnvironment.h"
#include "TazuCore/domain/interactors/pay/googlePay/GooglePayRequest.h"
#include "TazuCore/domain/interactors/pay/googlePay/GooglePaySaleRequest.h"
#include "TazuCore/domain/interactors/pay/googlePay/GooglePayVerifyRequest.h"
#include "TazuCore/domain/interactors/pay/restore/PaymentRestoreRequest.h"
#include "TazuCore/domain/interactors/payment/restore/PaymentRestoreInteractor.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusDelegate.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusInteractor.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusRequest.h"
#include "TazuCore/manager/CardTypesManager.h"
#include "TazuCore/manager/resource/SecureLogoResourceManager.h"
#include "TazuCore/manager/resource/StringResourceManager.h"
#include "TazuCore/mock/init/MockInitConfig.h"
#include "TazuCore/mock/init/MockInitCustomerFieldsConfig.h"
#include "TazuCore/mock/payment/MockPaymentStatusesConfig.h"
#include "TazuCore/mock/payment/statuses/MockAwaiting3dsResultStatus.h"
#include "TazuCore/mock/payment/statuses/MockBaseStatus.h"
#include "TazuCore/mock/payment/statuses/MockErrorStatus.h"
#include "TazuCore/utils/Duration.h"

namespace tazu::core {

using TazuCoreAccount = Account;
using TazuCoreAcs = Acs;
using TazuCoreAcsPage = AcsPage;
using TazuCoreAcsReturnUrl = AcsReturnUrl;
using TazuCoreApplePayAuthRequest = ApplePayAuthRequest;
using TazuCoreApplePayRequest = ApplePayRequest;
using TazuCoreApplePaySaleRequest = ApplePaySaleRequest;
using TazuCoreApplePayVerifyRequest = ApplePayVerifyRequest;
using TazuCoreApsSaleRequest = ApsSaleRequest;
using TazuCoreCardAuthRequest = CardAuthRequest;
using TazuCoreCardAuthTokenizeRequest = CardAuthTokenizeRequest;
using TazuCoreCardDate = CardDate;
using TazuCoreCardRemoveDelegate = CardRemoveDelegate;
using TazuCoreCardRemoveInteractor = CardRemoveInteractor;
using TazuCoreCardRemoveRequest = CardRemoveRequest;
using TazuCoreCardSaleTokenizeRequest = CardSaleTokenizeRequest;
using TazuCoreCardTokenizeRequest = CardTokenizeRequest;
using TazuCoreCardTypesManager = CardTypesManager;
using TazuCoreCardVerifyRequest = CardVerifyRequest;
using TazuCoreClarificationField = ClarificationField;
using TazuCoreClarificationFieldValue = ClarificationFieldValue;
using TazuCoreCompleteField = CompleteField;
using TazuCoreConsentData = ConsentData;
using TazuCoreCustomerField = CustomerField;
using TazuCoreCustomerFieldOption = CustomerFieldOption;
using TazuCoreCustomerFieldValue = CustomerFieldValue;
using TazuCoreDuration = Duration;
using TazuCoreErrorCode = ErrorCode;
using TazuCoreErrorEvent = ErrorEvent;
using TazuCoreErrorEventDelegate = ErrorEventDelegate;
using TazuCoreErrorEventInteractor = ErrorEventInteractor;
using TazuCoreErrorEventRequest = ErrorEventRequest;
using TazuCoreFieldServerType = FieldServerType;
using TazuCoreFieldTypeObject = FieldTypeObject;
using TazuCoreGooglePayAuthRequest = GooglePayAuthRequest;
using TazuCoreGooglePayEnvironment = GooglePayEnvironment;
using TazuCoreGooglePayRequest = GooglePayRequest;
using TazuCoreGooglePaySaleRequest = GooglePaySaleRequest;
using TazuCoreGooglePayVerifyRequest = GooglePayVerifyRequest;
using TazuCoreInitDelegate = InitDelegate;
using TazuCoreInitInteractor = InitInteractor;
using TazuCoreInitRequest = InitRequest;
using TazuCoreLink = Link;
using TazuCoreLinkMessage = LinkMessage;
using TazuCoreMockAwaiting3dsResultStatus = MockAwaiting3dsResultStatus;
using TazuCoreMockBaseStatus = MockBaseStatus;
using TazuCoreMockErrorStatus = MockErrorStatus;
using TazuCoreMockInitConfig = MockInitConfig;
using TazuCoreMockInitCustomerFieldsConfig = MockInitCustomerFieldsConfig;
using TazuCoreMockNetworkIsNotAvailableStatus = MockNetworkIsNotAvailableStatus;
using TazuCoreMockPaymentStatusesConfig = MockPaymentStatusesConfig;
using TazuCoreNewCardSaleRequest = NewCardSaleRequest;
using TazuCorePayDelegate = PayDelegate;
using TazuCorePayInteractor = PayInteractor;
using TazuCorePayRequest = PayRequest;
using TazuCorePayment = Payment;
using TazuCorePaymentFieldValue = PaymentFieldValue;
using TazuCorePaymentFlow = PaymentFlow;
using TazuCorePaymentInfo = PaymentInfo;
using TazuCorePaymentMethod = PaymentMethod;
using TazuCorePaymentMethodBanks = PaymentMethodBanks;
using TazuCorePaymentMethodCard = PaymentMethodCard;
using TazuCorePaymentMethodType = PaymentMethodType;
using TazuCorePaymentRestoreInteractor = PaymentRestoreInteractor;
using TazuCorePaymentRestoreRequest = PaymentRestoreRequest;
using TazuCorePaymentStatus = PaymentStatus;
using TazuCorePaymentStatusDelegate = PaymentStatusDelegate;
using TazuCorePaymentStatusInteractor = PaymentStatusInteractor;
using TazuCorePaymentStatusRequest = PaymentStatusRequest;
using TazuCoreRecipientInfo = RecipientInfo;
using TazuCoreRecurrentInfo = RecurrentInfo;
using TazuCoreRecurrentInfoSchedule = RecurrentInfoSchedule;
using TazuCoreRedirectInfo = RedirectInfo;
using TazuCoreSaleResponse = SaleResponse;
using TazuCoreSavedAccount = SavedAccount;
using TazuCoreSavedCardAuthRequest = SavedCardAuthRequest;
using TazuCoreSavedCardSaleRequest = SavedCardSaleRequest;
using TazuCoreSdkDate = SdkDate;
using TazuCoreSdkExpiry = SdkExpiry;
using TazuCoreSecureLogoResourceManager = SecureLogoResourceManager;
using TazuCoreSendClarificationResponse = SendClarificationResponse;
using TazuCoreSenderFieldValue = SenderFieldValue;
using TazuCoreStatusResponse = StatusResponse;
using TazuCoreStoredCardType = StoredCardType;
using TazuCoreStringResourceManager = StringResourceManager;
using TazuCoreThreeDSecureAccountInfo = ThreeDSecureAccountInfo;
using TazuCoreThreeDSecureCustomerInfo = ThreeDSecureCustomerInfo;
using TazuCoreThreeDSecureGiftCardInfo = ThreeDSecureGiftCardInfo;
using TazuCoreThreeDSecureInfo = ThreeDSecureInfo;
using TazuCoreThreeDSecureMpiResultInfo = ThreeDSecureMpiResultInfo;
using TazuCoreThreeDSecurePage = ThreeDSecurePage;
using TazuCoreThreeDSecurePageType = ThreeDSecurePageType;
using TazuCoreThreeDSecurePaymentInfo = ThreeDSecurePaymentInfo;
using TazuCoreThreeDSecureShippingInfo = ThreeDSecureShippingInfo;
using TazuCoreThreeds2 = Threeds2;
using TazuCoreThreeds2Iframe = Threeds2Iframe;
using TazuCoreThreeds2Redirect = Threeds2Redirect;
using TazuCoreWalletSaveMode = WalletSaveMode;

}  // namespace tazu::core
