import QtQuick

// Places `background` behind the view's content with the given alignment, sized by the
// background itself.
Item {
    id: view

    property Item background
    property int alignment: Qt.AlignCenter
    default property alias content: contentHolder.data

    implicitWidth: contentHolder.childrenRect.width
    implicitHeight: contentHolder.childrenRect.height

    onBackgroundChanged: {
        if (!background)
            return;
        background.parent = view;
        background.z = -1;
        background.x = Qt.binding(() => (view.alignment & Qt.AlignLeft) ? 0
                                       : (view.alignment & Qt.AlignRight) ? view.width - background.width
                                       : (view.width - background.width) / 2);
        background.y = Qt.binding(() => (view.alignment & Qt.AlignTop) ? 0
                                       : (view.alignment & Qt.AlignBottom) ? view.height - background.height
                                       : (view.height - background.height) / 2);
    }

    Item {
        id: contentHolder

        anchors.fill: parent
    }
}
