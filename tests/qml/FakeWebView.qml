import QtQuick

// Stands in for the web view in screen tests: remembers what it was asked to load and lets the
// test play the page's loads.
Rectangle {
    id: view

    property var task: null
    property var interceptNavigation: null
    property int loads: 0

    signal finished(string url)
    signal failed(string url, string message)
    signal rendererEnded
    signal refused(string url)
    signal intercepted(string url)
    signal focusedItself

    color: "#DDE6F0"
    onTaskChanged: loads += 1

    // The page navigates to `url`: stopped there when the owner intercepts it, else loaded.
    function navigate(url) {
        if (interceptNavigation && interceptNavigation(url))
            intercepted(url);
        else
            finished(url);
    }

    // The page's renderer ends, told as the real view tells it: first as such, then as a failure.
    function stopWorking() {
        rendererEnded();
        failed("https://acs.example/challenge", "The page's renderer ended");
    }

    Text {
        anchors.centerIn: parent
        text: view.task && view.task.html !== undefined ? "issuer page" : view.task ? "payment page" : ""
        color: "#445566"
    }
}
