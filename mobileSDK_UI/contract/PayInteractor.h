#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/streams/Publisher.h"
#include "mobileSDK_UI/contract/CoreError.h"
#include "mobileSDK_UI/contract/FieldValue.h"
#include "mobileSDK_UI/contract/PayEvent.h"
#include "mobileSDK_UI/contract/PayRequest.h"

namespace mobileSDK_UI {

// Runs one payment and feeds it the customer's later answers. Called on the main thread only.
class PayInteractor {
public:
    virtual ~PayInteractor() = default;

    // Starts the payment when the publisher is subscribed. Events arrive in the engine's order
    // on the main thread; the stream ends only with a failure. A request from another
    // implementation's factory, or a payment engine that is gone, gives a publisher that fails
    // at once with code Unknown.
    virtual platform::Publisher<PayEvent, CoreError> execute(std::shared_ptr<PayRequest> request) = 0;
    // Answers onCustomerFields: one value per field shown. Progress arrives on the running
    // payment's publisher.
    virtual void sendCustomerFields(const std::vector<FieldValue>& fieldsValues) = 0;
    // Answers onClarificationFields: one value per clarification field.
    virtual void sendClarificationFields(const std::vector<FieldValue>& fieldsValues) = 0;
    // Reports one URL the 3-D Secure page finished loading.
    virtual void threeDSecureRedirectHandle(const std::string& url) = 0;
};

}  // namespace mobileSDK_UI
