/*
 * Keeps one list of hooks per step and runs the lists on request. The request and response sides
 * share a pattern: walk two lists in fixed order and stop at the first failure, so later hooks do
 * not run, while changes already made to the message stay. Observers return nothing and cannot
 * alter the outcome. Pointers are called unchecked, so a null hook must not be added.
 */
#include "TazuCore/network/HttpPipeline.h"

namespace tazu::core {

HttpPipeline& HttpPipeline::addUrlStep(std::shared_ptr<const RequestHook> hook) {
    urlStep_.push_back(std::move(hook));
    return *this;
}

HttpPipeline& HttpPipeline::addBodyStep(std::shared_ptr<const RequestHook> hook) {
    bodyStep_.push_back(std::move(hook));
    return *this;
}

HttpPipeline& HttpPipeline::addRawBodyStep(std::shared_ptr<const ResponseHook> hook) {
    rawBodyStep_.push_back(std::move(hook));
    return *this;
}

HttpPipeline& HttpPipeline::addValueStep(std::shared_ptr<const ResponseHook> hook) {
    valueStep_.push_back(std::move(hook));
    return *this;
}

HttpPipeline& HttpPipeline::addObserver(std::shared_ptr<const ExchangeObserver> observer) {
    observers_.push_back(std::move(observer));
    return *this;
}

std::optional<HttpFailure> HttpPipeline::prepare(HttpRequest& request) const {
    // The braces hold addresses, so no list is copied. Body hooks start after the last URL hook
    // and see the request as that step left it.
    for (const auto* step : {&urlStep_, &bodyStep_}) {
        for (const auto& hook : *step) {
            if (auto failure = hook->onRequest(request)) return failure;
        }
    }
    return std::nullopt;
}

std::optional<HttpFailure> HttpPipeline::receive(const HttpRequest& request, HttpResponse& response) const {
    // Value hooks rely on this order: they get the body as the raw-body hooks rewrote it.
    for (const auto* step : {&rawBodyStep_, &valueStep_}) {
        for (const auto& hook : *step) {
            if (auto failure = hook->onResponse(request, response)) return failure;
        }
    }
    return std::nullopt;
}

void HttpPipeline::observe(const HttpRequest& request, const HttpResult& result) const {
    for (const auto& observer : observers_) observer->onExchange(request, result);
}

}  // namespace tazu::core
