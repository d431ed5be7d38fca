#include "mobileSDK_UI/components/AsyncImageLoader.h"

#include <utility>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace mobileSDK_UI {

namespace {

// Pictures come from addresses the provider sends: only https is fetched, so such an address
// can never read a local file or travel in the clear.
void fetchOverHttps(const QUrl& url, AsyncImageLoader::Done done) {
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty()) {
        done({std::nullopt, QStringLiteral("Only https pictures are loaded")});
        return;
    }
    static QNetworkAccessManager* network = new QNetworkAccessManager();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(60000);
    QNetworkReply* reply = network->get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            done({std::nullopt, reply->errorString()});
        } else {
            done({reply->readAll(), {}});
        }
    });
}

AsyncImageLoader::Fetcher& currentFetcher() {
    static AsyncImageLoader::Fetcher fetcher = fetchOverHttps;
    return fetcher;
}

}  // namespace

AsyncImageLoader::AsyncImageLoader(QObject* parent) : QObject(parent) {}

void AsyncImageLoader::setFetcher(Fetcher fetcher) { currentFetcher() = fetcher ? std::move(fetcher) : fetchOverHttps; }

void AsyncImageLoader::setUrl(const QUrl& url) {
    if (url == url_) return;
    url_ = url;
    emit urlChanged();
    // Before the view has appeared, its first load is the appearance's.
    if (appeared_) load();
}

void AsyncImageLoader::setScale(qreal scale) {
    if (scale == scale_ || scale <= 0) return;
    scale_ = scale;
    emit scaleChanged();
}

void AsyncImageLoader::load() {
    appeared_ = true;
    if (url_.isEmpty()) return;
    const std::uint64_t generation = ++generation_;
    currentFetcher()(url_, [this, generation, alive = std::weak_ptr<bool>(alive_)](Fetched fetched) {
        if (alive.expired()) return;
        finish(generation, std::move(fetched));
    });
}

void AsyncImageLoader::finish(std::uint64_t generation, Fetched fetched) {
    // A late answer to a load that a newer one replaced would overwrite the newer picture.
    if (generation != generation_) return;
    if (!fetched.data) {
        phase_ = Phase::Failure;
        image_ = {};
        error_ = fetched.error;
    } else {
        QImage decoded;
        if (decoded.loadFromData(*fetched.data)) {
            decoded.setDevicePixelRatio(scale_);
            phase_ = Phase::Success;
            image_ = decoded;
        } else {
            phase_ = Phase::Empty;
            image_ = {};
        }
        error_.clear();
    }
    emit phaseChanged();
}

}  // namespace mobileSDK_UI
