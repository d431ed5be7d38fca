/*
 * Supplies a scripted repository, a session store and a callback receiver with which init code can
 * be run and watched. A test that hands one InitCallLog to both the store and the delegate gets
 * writes and callbacks in a single sequence, so it can check that data was stored before the host
 * was told. The repository stays outside that log and keeps its own list of calls, with its public
 * answers member as the place to script replies.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TazuCore/data/repository/init/InitRepository.h"
#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"
#include "TazuCore/domain/interactors/init/InitDelegate.h"
#include "tests/TazuCore/domain/interactors/ScriptedAnswers.h"

namespace tazu::core::testing {

// One log for the store's writes and the delegate's calls, so their order shows.
using InitCallLog = std::vector<std::string>;

// Answers "/init" from a script and keeps the arguments of every call.
class FakeInitRepository final : public InitRepository {
public:
    // Holds shared pointers, not copies of the data, so a PaymentInfo changed after the call shows
    // its new state here.
    struct Call {
        std::shared_ptr<PaymentInfo> paymentInfo;
        std::shared_ptr<const RecurrentInfo> recurrentInfo;
        std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo;
    };

    explicit FakeInitRepository(std::shared_ptr<Clock> clock) : answers(std::move(clock)) {}

    boost::asio::awaitable<Response<InitResponse>> initRequest(
        std::shared_ptr<PaymentInfo> paymentInfo, std::shared_ptr<const RecurrentInfo> recurrentInfo,
        std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo) override {
        // Recorded before the wait, so a request whose answer is still pending already counts. The
        // coroutine body starts only when awaited, so merely creating the awaitable records
        // nothing.
        calls.push_back({paymentInfo, recurrentInfo, threeDSecureInfo});
        auto answer = co_await answers.next();
        co_return answer;
    }

    ScriptedAnswers<InitResponse> answers;
    std::vector<Call> calls;
};

// The real in-memory store, writing the name of every write into the log first.
class RecordingSessionStorage final : public SessionStorage {
public:
    explicit RecordingSessionStorage(std::shared_ptr<InitCallLog> log) : log_(std::move(log)) {}

    // Reads pass through unlogged, so extra reads in the tested code do not disturb an expected
    // sequence.
    std::optional<std::string> getSid() const override { return store_.getSid(); }
    std::shared_ptr<PaymentInfo> getPaymentInfo() const override { return store_.getPaymentInfo(); }
    std::shared_ptr<const RecurrentInfo> getRecurrentInfo() const override { return store_.getRecurrentInfo(); }
    std::shared_ptr<const Translations> getTranslations() const override { return store_.getTranslations(); }
    std::shared_ptr<const SecureLogos> getSecureLogos() const override { return store_.getSecureLogos(); }
    std::shared_ptr<const PaymentMethods> getPaymentMethods() const override { return store_.getPaymentMethods(); }
    std::shared_ptr<const SavedAccounts> getSavedAccounts() const override { return store_.getSavedAccounts(); }
    std::shared_ptr<Payment> getPayment() const override { return store_.getPayment(); }
    std::shared_ptr<const AdditionalFields> getAdditionalFields() const override {
        return store_.getAdditionalFields();
    }

    void setSid(std::string v) override {
        // The entry goes in before the store changes, and the other setters and clear keep this
        // order. The value is not logged, so a test has to check it through the getter.
        write("setSid");
        store_.setSid(std::move(v));
    }
    void setPaymentInfo(std::shared_ptr<PaymentInfo> v) override {
        write("setPaymentInfo");
        store_.setPaymentInfo(std::move(v));
    }
    void setRecurrentInfo(std::shared_ptr<const RecurrentInfo> v) override {
        write("setRecurrentInfo");
        store_.setRecurrentInfo(std::move(v));
    }
    void setTranslations(Translations v) override {
        write("setTranslations");
        store_.setTranslations(std::move(v));
    }
    void setSecureLogos(SecureLogos v) override {
        write("setSecureLogos");
        store_.setSecureLogos(std::move(v));
    }
    void setPaymentMethods(PaymentMethods v) override {
        write("setPaymentMethods");
        store_.setPaymentMethods(std::move(v));
    }
    void setSavedAccounts(SavedAccounts v) override {
        write("setSavedAccounts");
        store_.setSavedAccounts(std::move(v));
    }
    void setPayment(std::shared_ptr<Payment> v) override {
        write("setPayment");
        store_.setPayment(std::move(v));
    }
    void setAdditionalFields(AdditionalFields v) override {
        write("setAdditionalFields");
        store_.setAdditionalFields(std::move(v));
    }
    void clear() override {
        write("clear");
        store_.clear();
    }

private:
    // Can be const because it changes the vector behind the pointer, not the pointer. The log is
    // dereferenced unchecked, so the constructor needs a non-null one.
    void write(const char* name) const { log_->push_back(name); }

    std::shared_ptr<InitCallLog> log_;
    InMemorySessionStorageImpl store_;
};

// Left open for subclassing, with the log protected, so a derived delegate can add entries to the
// same sequence.
class RecordingInitDelegate : public InitDelegate {
public:
    explicit RecordingInitDelegate(std::shared_ptr<InitCallLog> log) : log_(std::move(log)) {}

    void onInitReceived(PaymentMethods paymentMethods, SavedAccounts savedAccounts) override {
        log_->push_back("onInitReceived");
        // A repeated callback replaces what the previous one left here, while the log gains an
        // entry for each.
        methods = std::move(paymentMethods);
        accounts = std::move(savedAccounts);
    }
    void onPaymentRestored(std::shared_ptr<Payment> payment) override {
        log_->push_back("onPaymentRestored");
        restored = std::move(payment);
    }
    void onError(ErrorCode code, const std::string& message) override {
        // Single spaces join the three parts: a code named X with message m gives "onError X m".
        log_->push_back("onError " + std::string(name(code)) + " " + message);
    }

    // These hold the arguments of the latest callback; restored stays null until onPaymentRestored
    // brings a payment.
    PaymentMethods methods;
    SavedAccounts accounts;
    std::shared_ptr<Payment> restored;

protected:
    std::shared_ptr<InitCallLog> log_;
};

}  // namespace tazu::core::testing
