#include "mobileSDK_UI/components/PageKeyDocuments.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QDateTime>
#include <QStringList>

namespace mobileSDK_UI {

PageKeyDocuments::Typed PageKeyDocuments::typedNow() const { return Typed{QDateTime::currentMSecsSinceEpoch(), answers_}; }

bool PageKeyDocuments::typedBefore(const Typed& typed, double shownAt, bool keysInFrame) const {
    const auto at = static_cast<double>(typed.at);
    // Typed before any of the page's documents showed, it waits for the first.
    if (at < shownAt) return at >= firstPageShownAt_;
    // A frame's document that came while the key waited and had not shown as it was typed may
    // have taken the place of the one it was typed into; one that was there, with the keys, and
    // had not shown was not on the screen either. Given to it once it has shown, such a key passes
    // the document's own rule, which goes by when a key reaches it.
    return keysInFrame && std::any_of(frames_.begin(), frames_.end(), [&](const FrameDocument& frame) {
               return (frame.answersBefore >= typed.answersBefore || frame.createdAt <= at) && at < frame.shownAt;
           });
}

void PageKeyDocuments::answered(double shownAt, int oldestWaiting, bool keysInFrame) {
    firstPageShownAt_ = std::min(firstPageShownAt_, shownAt);
    ++answers_;
    const int oldest = std::min(oldestWaiting, answers_);
    std::erase_if(frames_, [&](const FrameDocument& frame) {
        return frame.answersBefore < oldest && (!keysInFrame || std::isfinite(frame.shownAt));
    });
}

PageKeyDocuments::Told PageKeyDocuments::tell(const QString& line) {
    const QString prefix = QLatin1String("keyGuard ") + mark_ + QLatin1Char(' ');
    if (!line.startsWith(prefix)) return Told::Nothing;
    const QStringList parts = line.mid(prefix.size()).split(QLatin1Char(' '));
    if (parts[0] != QLatin1String("page") && parts[0] != QLatin1String("frame")) return Told::Nothing;
    bool isTime = false;
    const double at = parts.size() == 4 ? parts[3].toDouble(&isTime) : 0;
    if (!isTime) return Told::Else;
    if (parts[0] == QLatin1String("page")) {
        if (parts[2] != QLatin1String("shown")) return Told::Else;
        firstPageShownAt_ = std::min(firstPageShownAt_, at);
        return Told::PageShown;
    }
    const QString& id = parts[1];
    const auto told = std::find_if(frames_.begin(), frames_.end(), [&](const FrameDocument& frame) { return frame.id == id; });
    if (parts[2] == QLatin1String("created") && told == frames_.end()) {
        // The keys are in this document now: one told before that has not shown has them no more.
        std::erase_if(frames_, [&](const FrameDocument& frame) { return frame.answersBefore < answers_ && !std::isfinite(frame.shownAt); });
        frames_.push_back(FrameDocument{id, at, std::numeric_limits<double>::infinity(), answers_});
        return Told::NewFrameDocument;
    }
    if (parts[2] == QLatin1String("shown") && told != frames_.end()) told->shownAt = std::min(told->shownAt, at);
    return Told::Else;
}

}  // namespace mobileSDK_UI
