/*
 * Writes each HTTP exchange to a sink as two records, one for what was sent and one for the answer
 * or the failure. onExchange masks the URL once for both records, and appendHeadersAndBody passes
 * header values and the body through the redaction functions before they join the text. install
 * hands the pipeline a shared instance whose sink is fixed at construction.
 */
#include "TazuCore/network/features/HttpLogger.h"

#include "TazuCore/network/features/ContentTypeMatcher.h"
#include "TazuCore/utils/Log.h"
#include "TazuCore/utils/Redaction.h"

namespace tazu::core {
namespace {

// Every body is masked; the content type only picks how its secrets are found. A body of
// unknown type is read as JSON and free text.
std::string maskedBody(std::string_view body, std::string_view contentType) {
    if (contentTypeMatches(contentType, "application/x-www-form-urlencoded")) return redaction::maskForm(body);
    if (contentTypeMatches(contentType, "text/html")) return redaction::maskHtml(body);
    return redaction::maskBody(body);
}

void appendHeadersAndBody(std::string& record, const HttpHeaders& headers, std::string_view body,
                          std::string_view contentType) {
    for (const auto& h : headers) {
        record.append("\n").append(h.name).append(": ").append(redaction::maskHeaderValue(h.name, h.value));
    }
    if (!body.empty()) record.append("\n\n").append(maskedBody(body, contentType));
}

}  // namespace

void HttpLogger::install(Config config, HttpPipeline& pipeline) {
    pipeline.addObserver(std::make_shared<const HttpLogger>(std::move(config)));
}

HttpLogger::HttpLogger(Config config) : sink_(std::move(config.sink)) {
    // An empty std::function would throw when called, so the default is filled in here and
    // onExchange can call sink_ unchecked.
    if (!sink_) sink_ = [](std::string_view record) { Log::debug(tag, record); };
}

void HttpLogger::onExchange(const HttpRequest& request, const HttpResult& result) const {
    std::string url = redaction::maskQuery(request.url.toString());
    std::string sent = "--> " + std::string(name(request.method)) + " " + url;
    // Without a Content-Type header the empty string matches neither special case in maskedBody,
    // so the body goes to maskBody.
    appendHeadersAndBody(sent, request.headers, request.body, request.header("Content-Type").value_or(""));
    sink_(sent);

    // A failure gets a single line: even when it carries an answer, as the one from JsonPlugin
    // does, that answer's headers and body are not written.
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
