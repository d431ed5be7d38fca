import QtQuick
import QtQuick.Shapes

// A filled rectangle whose chosen corners are rounded with `radius`; the others stay square.
Shape {
    id: shape

    property real radius: 0
    property bool topLeft: true
    property bool topRight: true
    property bool bottomLeft: true
    property bool bottomRight: true
    property color color: "white"

    readonly property real r: Math.max(0, Math.min(radius, width / 2, height / 2))

    antialiasing: true

    ShapePath {
        strokeWidth: -1
        fillColor: shape.color
        startX: shape.topLeft ? shape.r : 0
        startY: 0

        PathLine { x: shape.width - (shape.topRight ? shape.r : 0); y: 0 }
        PathArc { x: shape.width; y: shape.topRight ? shape.r : 0; radiusX: shape.topRight ? shape.r : 0; radiusY: radiusX }
        PathLine { x: shape.width; y: shape.height - (shape.bottomRight ? shape.r : 0) }
        PathArc { x: shape.width - (shape.bottomRight ? shape.r : 0); y: shape.height; radiusX: shape.bottomRight ? shape.r : 0; radiusY: radiusX }
        PathLine { x: shape.bottomLeft ? shape.r : 0; y: shape.height }
        PathArc { x: 0; y: shape.height - (shape.bottomLeft ? shape.r : 0); radiusX: shape.bottomLeft ? shape.r : 0; radiusY: radiusX }
        PathLine { x: 0; y: shape.topLeft ? shape.r : 0 }
        PathArc { x: shape.topLeft ? shape.r : 0; y: 0; radiusX: shape.topLeft ? shape.r : 0; radiusY: radiusX }
    }
}
