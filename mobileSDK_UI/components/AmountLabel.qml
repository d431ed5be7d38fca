import QtQuick
import mobileSDK_UI

// An amount shown whole in the width it is given: an optional leading text, the amount and its
// currency on one baseline. When the line is too wide every part shrinks alike, down to
// `minimumPixelSize` for the amount and the theme's smallest text for the others; when it is
// still too wide the currency goes to a second line. An amount wider than the whole width at the smallest size breaks between digits: it is
// never cut off and its parts never overlap.
Item {
    id: label

    property string leading: ""
    property string amount
    property string currency
    property real leadingPixelSize: Theme.middleFont
    property real amountPixelSize: Theme.middleFont
    property real currencyPixelSize: Theme.middleFont
    property bool leadingBold: false
    property bool amountBold: true
    property real minimumPixelSize: Theme.smallFont
    property real spacing: Theme.valueToCurrencySpacing
    property color color: "white"
    // Centre each line instead of starting it at the leading edge.
    property bool centered: false
    // The room there is; the label never asks for more.
    property real maximumWidth: width

    readonly property alias amountItem: amountText
    readonly property alias currencyItem: currencyText
    readonly property bool wrapsCurrency: oneLineWidth > maximumWidth + 0.5 && currencyText.text.length > 0

    // Names the parts carry, for the screens' tests.
    property string leadingObjectName: "amountLeading"
    property string amountObjectName: "amountValue"
    property string currencyObjectName: "amountCurrency"

    readonly property bool hasLeading: leading.length > 0
    readonly property bool hasAmount: amount.length > 0
    // The room between the leading text and the amount, when both are there.
    readonly property real leadingGap: hasLeading && hasAmount ? scaledSpacing : 0
    readonly property bool hasCurrency: currency.length > 0
    // The line at full size, measured before any shrinking.
    readonly property real naturalWidth: (hasLeading ? leadingMetrics.advanceWidth : 0) + (hasLeading && hasAmount ? spacing : 0)
                                         + amountMetrics.advanceWidth
                                         + (hasCurrency ? spacing + currencyMetrics.advanceWidth : 0)
    readonly property real fit: naturalWidth <= 0 || maximumWidth <= 0 ? 1
        : Math.max(minimumPixelSize / amountPixelSize, Math.min(1, (maximumWidth - 1) / naturalWidth))
    // Whole pixel sizes, rounded down so the shrunk line is never wider than measured.
    readonly property real scaledSpacing: spacing * fit
    readonly property real firstLineWidth: (hasLeading ? leadingText.implicitWidth : 0) + leadingGap
                                           + amountText.implicitWidth
    readonly property real oneLineWidth: firstLineWidth
                                         + (hasCurrency ? scaledSpacing + currencyText.implicitWidth : 0)
    // The amount's own room on the first line when even the smallest size does not fit.
    readonly property real amountRoom: maximumWidth - (hasLeading ? leadingText.implicitWidth : 0) - leadingGap
    readonly property real firstLineHeight: Math.max(leadingText.height, amountText.height,
                                                     wrapsCurrency ? 0 : currencyText.height)
    readonly property real lineBaseline: Math.max(hasLeading ? leadingText.baselineOffset : 0, amountText.baselineOffset,
                                              wrapsCurrency ? 0 : currencyText.baselineOffset)

    implicitWidth: Math.min(maximumWidth, wrapsCurrency ? Math.max(firstLineWidth, currencyText.implicitWidth)
                                                        : oneLineWidth)
    implicitHeight: firstLineHeight + (wrapsCurrency ? currencyText.height : 0)

    TextMetrics { id: leadingMetrics; text: label.leading; font.pixelSize: label.leadingPixelSize; font.bold: label.leadingBold }
    TextMetrics { id: amountMetrics; text: label.amount; font.pixelSize: label.amountPixelSize; font.bold: label.amountBold }
    TextMetrics { id: currencyMetrics; text: label.currency; font.pixelSize: label.currencyPixelSize }

    // A part's size on the shrunk line: never below the smallest text the SDK draws (a part that
    // then no longer fits moves to the second line, as above).
    function shrunk(pixelSize) {
        return Math.max(Math.min(pixelSize, Theme.tinyFont), Math.floor(pixelSize * label.fit));
    }

    // Where the first line starts: centred lines start by half the room they leave.
    readonly property real firstLineX: centered ? Math.max(0, (width - Math.min(maximumWidth, wrapsCurrency
                                                                   ? firstLineWidth : oneLineWidth)) / 2) : 0

    SdkText {
        id: leadingText

        objectName: label.leadingObjectName
        visible: label.hasLeading
        x: label.firstLineX
        y: label.lineBaseline - baselineOffset
        text: label.leading
        color: label.color
        font.pixelSize: label.shrunk(label.leadingPixelSize)
        font.bold: label.leadingBold
    }
    SdkText {
        id: amountText

        objectName: label.amountObjectName
        visible: label.hasAmount
        x: label.firstLineX + (label.hasLeading ? leadingText.implicitWidth : 0) + label.leadingGap
        y: label.lineBaseline - baselineOffset
        // Only an amount wider than its whole room breaks, between any two characters.
        width: Math.min(implicitWidth, Math.max(1, label.amountRoom))
        wrapMode: implicitWidth > label.amountRoom + 0.5 ? Text.WrapAnywhere : Text.NoWrap
        text: label.amount
        color: label.color
        font.pixelSize: Math.max(label.minimumPixelSize, Math.floor(label.amountPixelSize * label.fit))
        font.bold: label.amountBold
    }
    SdkText {
        id: currencyText

        objectName: label.currencyObjectName
        visible: label.hasCurrency
        x: label.wrapsCurrency ? (label.centered ? Math.max(0, (label.width - implicitWidth) / 2) : 0)
                               : amountText.x + amountText.width + label.scaledSpacing
        y: label.wrapsCurrency ? label.firstLineHeight : label.lineBaseline - baselineOffset
        text: label.currency
        color: label.color
        font.pixelSize: label.shrunk(label.currencyPixelSize)
    }
}
