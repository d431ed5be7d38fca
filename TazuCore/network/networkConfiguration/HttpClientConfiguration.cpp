/*
 * Assembles HTTP clients from settings, plug-ins and a transport. defaultClientSettings gathers
 * the session's values into one settings object; defaultClientConfig prepares the plug-ins from
 * it, stops at the first refusal and otherwise installs them in a pipeline that is moved into the
 * new client. defaultExternalClientConfig builds a client with nothing in its pipeline but the
 * optional logger.
 */
#include "TazuCore/network/networkConfiguration/HttpClientConfiguration.h"

#include "TazuCore/network/features/AddSidToJsonBodyPlugin.h"
#include "TazuCore/network/features/AddSidToRequestPlugin.h"
#include "TazuCore/network/features/CustomHeadersPlugin.h"
#include "TazuCore/network/features/JsonFixTranslationsAsMapPlugin.h"
#include "TazuCore/network/features/JsonPlugin.h"

namespace tazu::core {

RestClientSettings defaultClientSettings(bool isDebug, OrderedMap<std::string, std::string> customHeaders,
                                         std::shared_ptr<const Json> json,
                                         std::shared_ptr<const SessionStorage> sessionStorage,
                                         const ApiEndpoints& apiEndpoints) {
    RestClientSettings settings;
    settings.isDebug = isDebug;
    settings.customHeaders = std::move(customHeaders);
    // Without json the settings keep the serializer they started with; if that is null, JsonPlugin
    // makes its own.
    if (json) settings.serializer = std::make_shared<const JsonBodySerializer>(std::move(json));
    settings.sessionStorage = sessionIdOf(std::move(sessionStorage));
    // JsonFixTranslationsAsMapPlugin and AddSidToRequestPlugin compare their paths for equality
    // with a request's encodedPath, so these must be in encoded form.
    settings.initPath = apiEndpoints.init;
    settings.notificationPath = apiEndpoints.processNotification;
    settings.errorEventPath = apiEndpoints.analyticsErrorEvent;
    return settings;
}

Prepared<HttpClient> defaultClientConfig(std::shared_ptr<const HttpTransport> transport, RestClientSettings settings) {
    HttpPipeline pipeline;
    if (settings.isDebug) HttpLogger::install(std::move(settings.logger), pipeline);

    JsonPlugin::Config json;
    // Copied, not moved: the serializer is needed again for sidInBody below.
    json.serializer = settings.serializer;
    auto contentNegotiation = JsonPlugin::prepare(std::move(json));
    auto headers = CustomHeadersPlugin::prepare({std::move(settings.customHeaders)});
    auto fixUp = JsonFixTranslationsAsMapPlugin::prepare({std::vector<std::string>{settings.initPath}});
    auto sidInBody = AddSidToJsonBodyPlugin::prepare(
        {settings.serializer,
         std::vector<std::string>{settings.initPath, settings.notificationPath, settings.errorEventPath},
         settings.sessionStorage});
    // The notification path is also in the list above, so it is configured for both the body and
    // the query.
    auto sidInQuery =
        AddSidToRequestPlugin::prepare({std::vector<std::string>{settings.notificationPath}, settings.sessionStorage});

    // A refused plug-in is a null pointer, so this check has to come before the plug-ins are
    // installed. The first message in this order is the one the caller gets, and the pipeline
    // built so far is dropped.
    for (const std::string* error : {&contentNegotiation.error(), &headers.error(), &fixUp.error(), &sidInBody.error(),
                                     &sidInQuery.error()}) {
        if (!error->empty()) return Prepared<HttpClient>::refused(*error);
    }
    JsonPlugin::install(contentNegotiation.plugin(), pipeline);
    CustomHeadersPlugin::install(headers.plugin(), pipeline);
    JsonFixTranslationsAsMapPlugin::install(fixUp.plugin(), pipeline);
    AddSidToJsonBodyPlugin::install(sidInBody.plugin(), pipeline);
    AddSidToRequestPlugin::install(sidInQuery.plugin(), pipeline);
    return Prepared<HttpClient>::of(
        std::make_shared<const HttpClient>(std::move(transport), std::move(pipeline), settings.client));
}

// Adds no session id, custom headers or content-type check, and since no configuration can be
// refused here it returns the client itself, not a Prepared.
std::shared_ptr<const HttpClient> defaultExternalClientConfig(std::shared_ptr<const HttpTransport> transport,
                                                              bool isDebug, HttpClientConfig client,
                                                              HttpLogger::Config logger) {
    HttpPipeline pipeline;
    if (isDebug) HttpLogger::install(std::move(logger), pipeline);
    return std::make_shared<const HttpClient>(std::move(transport), std::move(pipeline), client);
}

}  // namespace tazu::core
