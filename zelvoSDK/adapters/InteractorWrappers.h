#pragma once

#include <cstdint>
#include <memory>

#include "TazuCore/TAZUCoreSession.h"
#include "mobileSDK_UI/contract/CardRemoveInteractor.h"
#include "mobileSDK_UI/contract/PayInteractor.h"

namespace zelvoSDK {

// The text of the failure when the flow's session is gone.
inline constexpr const char* kPayInteractorIsNotPresented = "pay interactor is not presented";
// The text of the failure for a request that this facade's factory did not make.
inline constexpr const char* kRequestIsNotPayRequestWrapper = "request is not PayRequestWrapper";

// The UI's payment calls over the flow's core session, which it does not keep alive.
class PayInteractorWrapper final : public mobileSDK_UI::PayInteractor {
public:
    explicit PayInteractorWrapper(std::weak_ptr<tazu::core::TAZUCoreSession> session)
        : tazuSession(std::move(session)) {}

    // Nothing reaches the core before the publisher is subscribed; each subscription runs the
    // request anew and takes the events over from an earlier subscriber.
    platform::Publisher<mobileSDK_UI::PayEvent, mobileSDK_UI::CoreError> execute(
        std::shared_ptr<mobileSDK_UI::PayRequest> request) override;
    void sendCustomerFields(const std::vector<mobileSDK_UI::FieldValue>& fieldsValues) override;
    void sendClarificationFields(const std::vector<mobileSDK_UI::FieldValue>& fieldsValues) override;
    void threeDSecureRedirectHandle(const std::string& url) override;

    const std::weak_ptr<tazu::core::TAZUCoreSession> tazuSession;

private:
    // Numbers the runs started through this wrapper: a cancelled subscription stops the core
    // only while its run is still the latest.
    std::shared_ptr<std::uint64_t> latestRun_ = std::make_shared<std::uint64_t>(0);
};

// The UI's card removal over the flow's core session, which it does not keep alive.
class CardRemoveInteractorWrapper final : public mobileSDK_UI::CardRemoveInteractor {
public:
    explicit CardRemoveInteractorWrapper(std::weak_ptr<tazu::core::TAZUCoreSession> session)
        : session(std::move(session)) {}

    // The removal goes out at once, subscribed or not; its answer is kept for late subscribers.
    platform::Publisher<bool, mobileSDK_UI::CoreError> remove(
        std::shared_ptr<const mobileSDK_UI::SavedAccount> card) override;

    const std::weak_ptr<tazu::core::TAZUCoreSession> session;

private:
    std::shared_ptr<std::uint64_t> latestRun_ = std::make_shared<std::uint64_t>(0);
};

}  // namespace zelvoSDK
