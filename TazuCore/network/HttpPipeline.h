#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "TazuCore/network/transport/HttpFailure.h"
#include "TazuCore/network/transport/HttpMessage.h"

namespace tazu::core {

// A plug-in's hook on the request side: it may change the request, or fail the call before
// anything is sent.
class RequestHook {
public:
    virtual ~RequestHook() = default;
    virtual std::optional<HttpFailure> onRequest(HttpRequest& request) const = 0;
};

// A plug-in's hook on the response side: it may change the answer, or fail the call.
class ResponseHook {
public:
    virtual ~ResponseHook() = default;
    virtual std::optional<HttpFailure> onResponse(const HttpRequest& request, HttpResponse& response) const = 0;
};

// Sees every exchange with the transport, as sent and as answered (the traffic log).
class ExchangeObserver {
public:
    virtual ~ExchangeObserver() = default;
    virtual void onExchange(const HttpRequest& request, const HttpResult& result) const = 0;
};

// The steps of a call, in the order the client runs them: the URL step, the body step, the
// exchange (seen by the observers), the raw-body step, the value step. Hooks of one step run
// in the order they were installed.
class HttpPipeline {
public:
    HttpPipeline& addUrlStep(std::shared_ptr<const RequestHook> hook);
    HttpPipeline& addBodyStep(std::shared_ptr<const RequestHook> hook);
    HttpPipeline& addRawBodyStep(std::shared_ptr<const ResponseHook> hook);
    HttpPipeline& addValueStep(std::shared_ptr<const ResponseHook> hook);
    HttpPipeline& addObserver(std::shared_ptr<const ExchangeObserver> observer);

    // The request steps in order; the first failure ends the call.
    std::optional<HttpFailure> prepare(HttpRequest& request) const;
    // The response steps in order; the first failure ends the call.
    std::optional<HttpFailure> receive(const HttpRequest& request, HttpResponse& response) const;
    void observe(const HttpRequest& request, const HttpResult& result) const;

private:
    std::vector<std::shared_ptr<const RequestHook>> urlStep_;
    std::vector<std::shared_ptr<const RequestHook>> bodyStep_;
    std::vector<std::shared_ptr<const ResponseHook>> rawBodyStep_;
    std::vector<std::shared_ptr<const ResponseHook>> valueStep_;
    std::vector<std::shared_ptr<const ExchangeObserver>> observers_;
};

}  // namespace tazu::core
