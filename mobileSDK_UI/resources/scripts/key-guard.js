// Runs as each document of a web page is created, its frames' too, in the SDK's own script world,
// which the page's scripts neither see nor change. A key that reaches a document before it was
// shown was typed while another document was on the screen, or none, and the document never
// sees it: Escape goes on as a key the page left unused (it asks to close the flow), Tab and
// Shift+Tab only move the focus. Times are the document's own, as its events carry them.
//
// The engine puts a page's new document on the screen with the first frame that begins once its
// first content has painted and been presented, as soon as that frame's task is done; it keeps the
// page before there until then, however long a script of the page holds that task up (measured:
// whether the page's own script starts in that frame or only after it decides which document the
// customer sees while it runs). A frame's new document is there the same way once it has painted
// anything at all (an empty field, say). A document that paints nothing of that (its content in
// frames, or drawn with no opacity) goes on the screen the same way with the first frame that
// begins half a second after its first, as long as the engine holds the page before for a
// document that has painted nothing. The end of that frame's task is read off the engine's own
// account of the document's long tasks, which it keeps as each task ends, so it holds however
// busy the document's thread is and however late this script gets to run again.
//
// The view's key gate asks the page's own document `keyGuard.shownAt()`. It cannot ask a frame's,
// so a frame's document that holds the keys tells it on the console, where the page's scripts do
// not see it, when it was created and when it showed: as it is created in a frame that has the
// keys, or once its frame takes them; a frame's document that never has the keys tells nothing.
// The page's own document tells when it showed, which the gate learns even of a document that
// leaves before it could be asked. Each line carries `keyGuardMark`, which the gate sets before
// this script and the page never sees, so no line the page writes passes for one of these. The
// view's empty document, shown before each page, never counts as shown.
(() => {
    if (globalThis.keyGuard)
        return;
    const paintHoldingMs = 500;
    if (location.href === "about:blank" && window === window.top) {
        globalThis.keyGuard = { shownAt: () => Infinity };
        return;
    }
    const kind = window === window.top ? "page" : "frame";
    // The engine holds the page before on the screen until a page's own document paints content;
    // a frame's document in a page on the screen is there as soon as it paints anything.
    const firstShownPaint = kind === "page" ? "first-contentful-paint" : "first-paint";
    const id = Array.from(crypto.getRandomValues(new Uint32Array(4)), part => part.toString(36)).join("");
    // `at` on the document's clock, told on the wall clock.
    const tell = (what, at) => console.debug(`keyGuard ${keyGuardMark} ${kind} ${id} ${what} ${Date.now() - (performance.now() - at)}`);
    const createdAt = performance.now();
    // The document's tasks that ran for long, as the engine tells them.
    const longTasks = [];
    const tasks = new PerformanceObserver(list => longTasks.push(...list.getEntries()));
    tasks.observe({ type: "longtask" });
    let firstFrame = Infinity;
    // When the frame that put the document on the screen began, and when its task ended.
    let shownFrame = Infinity;
    let shown = Infinity;
    const shownAt = () => {
        if (Number.isFinite(shownFrame) && !Number.isFinite(shown)) {
            // Asked only between tasks, so the frame's task is over and told, if it was long.
            longTasks.push(...tasks.takeRecords());
            const task = longTasks.find(task => task.startTime <= shownFrame && shownFrame <= task.startTime + task.duration);
            shown = task ? task.startTime + task.duration : shownFrame;
            tasks.disconnect();
            longTasks.length = 0;
        }
        return shown;
    };
    const frame = () => {
        const now = performance.now();
        firstFrame = Math.min(firstFrame, now);
        if (performance.getEntriesByName(firstShownPaint).length === 0 && now - firstFrame < paintHoldingMs) {
            requestAnimationFrame(frame);
            return;
        }
        shownFrame = now;
        setTimeout(() => {
            if (told)
                tell("shown", shownAt());
        });
    };
    // Whether the gate hears of this document: the page's own always, a frame's once it has the keys.
    let told = kind === "page";
    const tellCreated = () => {
        if (told)
            return;
        told = true;
        tell("created", createdAt);
        if (Number.isFinite(shownFrame))
            tell("shown", shownAt());
    };
    if (document.hasFocus())
        tellCreated();
    else
        addEventListener("focus", tellCreated, { once: true });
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
