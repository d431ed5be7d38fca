// Runs as each document of a web page is created, its frames' too, in the SDK's own script world,
// which the page's scripts neither see nor change. A key that reaches a document before it was
// shown was typed while another document was on the screen, or none, and the document never
// sees it: Escape goes on as a key the page left unused (it asks to close the flow), Tab and
// Shift+Tab only move the focus. Times are the document's own, as its events carry them.
//
// A document is on the screen from the frame after the one that painted its first content: the
// engine puts a new document on the screen only once that frame is done, and keeps the page
// before there while the document is busy from its first frame on (measured). One that paints no
// content of its own (its content in frames, or drawn with no opacity) is on the screen once its
// frames have run for as long as the engine keeps the page before there for a document that has
// painted nothing (half a second), counted from its first frame. Either way, a frame's turn must
// be done: a document that is busy meanwhile shows only once it is done.
//
// The view's key gate asks the page's own document `keyGuard.shownAt()`. It cannot ask a frame's,
// so a frame's document tells it on the console, where the page's scripts do not see it, when it
// was created and when it showed; the page's own document tells when it showed, which the gate
// learns even of a document that leaves before it could be asked. A page could write such lines
// itself: at worst they drop keys typed into the page. The view's empty document, shown before
// each page, never counts as shown.
(() => {
    if (globalThis.keyGuard)
        return;
    const paintHoldingMs = 500;
    if (location.href === "about:blank" && window === window.top) {
        globalThis.keyGuard = { shownAt: () => Infinity };
        return;
    }
    const kind = window === window.top ? "page" : "frame";
    const id = Array.from(crypto.getRandomValues(new Uint32Array(4)), part => part.toString(36)).join("");
    // `at` on the document's clock, told on the wall clock.
    const tell = (what, at) => console.debug(`keyGuard ${kind} ${id} ${what} ${Date.now() - (performance.now() - at)}`);
    let firstFrame = Infinity;
    let shown = Infinity;
    const shownAt = () => shown;
    const frame = () => {
        const now = performance.now();
        firstFrame = Math.min(firstFrame, now);
        if (performance.getEntriesByName("first-contentful-paint").length === 0 && now - firstFrame < paintHoldingMs) {
            requestAnimationFrame(frame);
            return;
        }
        // Once this frame's turn is done.
        setTimeout(() => {
            shown = performance.now();
            tell("shown", shown);
        });
    };
    tell("created", performance.now());
    requestAnimationFrame(frame);
    const guard = event => {
        if (event.timeStamp >= shownAt())
            return;
        event.stopImmediatePropagation();
        if (event.key !== "Escape" && event.key !== "Tab")
            event.preventDefault();
    };
    for (const type of ["keydown", "keypress", "keyup"])
        addEventListener(type, guard, true);
    globalThis.keyGuard = { shownAt };
})();
