import QtQuick
import mobileSDK_UI

// A provider message with tappable links, as made by makeAttributedString (its styledText). The
// view is as tall as its wrapped text and as wide as it is offered. A tapped link goes to
// `onOpenLink` when the owner gives one, else it is opened outside the SDK (http and https only).
Text {
    id: attributedText

    property var onOpenLink: null

    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    font.pixelSize: Theme.tinyFont
    lineHeightMode: Text.ProportionalHeight
    lineHeight: 1.09

    onLinkActivated: link => {
        if (attributedText.onOpenLink)
            attributedText.onOpenLink(link);
        else
            LinkOpener.open(link);
    }

    HoverHandler {
        cursorShape: attributedText.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
