#pragma once

#include <limits>
#include <utility>
#include <vector>

#include <QString>
#include <QtGlobal>

namespace mobileSDK_UI {

// Which document of a web page a key typed into it is for (PageKeyGate's map tells the rule): the
// answering document's only when typed after that document was shown, or before any of the
// page's documents had shown (it waits for the first); and, while the keys are in a frame, only
// when typed after every frame's document that came as the key waited had shown, and not while a
// frame's document that holds the keys was there but not yet shown. A frame's
// documents cannot be asked: they tell of themselves on the page's console, as the page's own
// documents tell when they showed, in lines that carry a mark only the SDK's script knows.
class PageKeyDocuments {
public:
    // `mark`: what the page's documents carry in each line they tell of themselves with.
    explicit PageKeyDocuments(QString mark) : mark_(std::move(mark)) {}

    // What a key keeps of the moment it was typed.
    struct Typed {
        // Milliseconds since the epoch.
        qint64 at = 0;
        // How many answers the page had given then.
        int answersBefore = 0;
    };
    // How a line of the page's console told of a frame's document.
    enum class Told { Nothing, NewFrameDocument, PageShown, Else };

    const QString& mark() const { return mark_; }
    Typed typedNow() const;
    // Whether `typed` came while another document than the answering one, first shown at
    // `shownAt` (milliseconds since the epoch, infinite while it has shown nothing), was on the
    // screen; or, `keysInFrame`, before a frame's document that came as the key waited had shown,
    // or while one created before it had not shown yet.
    bool typedBefore(const Typed& typed, double shownAt, bool keysInFrame) const;
    // The page answered, its document first shown at `shownAt`, its focus in a frame or not.
    // `oldestWaiting` is the smallest `answersBefore` of the keys still waiting: a frame's document
    // that told of itself before then has no say over any key any more, unless it has not shown
    // yet and the keys are still in a frame.
    void answered(double shownAt, int oldestWaiting, bool keysInFrame);
    int answers() const { return answers_; }
    // A line of the page's console: "keyGuard <mark> frame|page <id> created|shown <milliseconds
    // since the epoch>". A line without the mark is the page's own.
    Told tell(const QString& line);
    void forgetFrames() { frames_.clear(); }

private:
    struct FrameDocument {
        QString id;
        double createdAt = 0;
        double shownAt = 0;
        int answersBefore = 0;
    };

    QString mark_;
    int answers_ = 0;
    // When the first of the page's documents showed.
    double firstPageShownAt_ = std::numeric_limits<double>::infinity();
    std::vector<FrameDocument> frames_;
};

}  // namespace mobileSDK_UI
