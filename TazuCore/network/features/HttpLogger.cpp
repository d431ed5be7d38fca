#include "TazuCore/network/features/HttpLogger.h"

#include "TazuCore/network/features/LogMasking.h"
#include "TazuCore/utils/Log.h"

namespace tazu::core {
namespace {

void appendHeadersAndBody(std::string& record, const HttpHeaders& headers, std::string_view body,
                          std::string_view contentType) {
    for (const auto& h : headers) {
        record.append("\n").append(h.name).append(": ").append(logmask::maskHeaderValue(h.name, h.value));
    }
    if (!body.empty()) record.append("\n\n").append(logmask::maskBody(body, contentType));
}

}  // namespace

void HttpLogger::install(Config config, HttpPipeline& pipeline) {
    pipeline.addObserver(std::make_shared<const HttpLogger>(std::move(config)));
}

HttpLogger::HttpLogger(Config config) : sink_(std::move(config.sink)) {
    if (!sink_) sink_ = [](std::string_view record) { Log::debug(tag, record); };
}

void HttpLogger::onExchange(const HttpRequest& request, const HttpResult& result) const {
    std::string url = logmask::maskUrl(request.url);
    std::string sent = "--> " + std::string(name(request.method)) + " " + url;
    appendHeadersAndBody(sent, request.headers, request.body, request.header("Content-Type").value_or(""));
    sink_(sent);

    if (!result.isSuccess()) {
        const auto& failure = result.failure();
        sink_("<-- FAILED " + url + " " + std::string(name(failure.kind)) + ": " + failure.message);
        return;
    }
    const auto& response = result.response();
    std::string received = "<-- " + std::to_string(response.status) + " " + url;
    appendHeadersAndBody(received, response.headers, response.body, response.contentType());
    sink_(received);
}

}  // namespace tazu::core
