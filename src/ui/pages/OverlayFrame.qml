import QtQuick
import Kesharo.Ui

// What every overlay has: its title, the cross that leads back, and beneath them the room for its content.
Item {
    id: frame

    default property alias content: body.data
    property alias title: ribbon.text
    property alias titleKey: ribbon.key
    property alias titleTone: ribbon.tone
    property alias closable: close.visible
    readonly property alias ribbon: ribbon
    readonly property alias body: body

    anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
    width: 1080

    Item {
        id: body
        anchors { fill: parent; margins: Theme.margin; topMargin: ribbon.y + ribbon.height + Theme.gap }
    }
    Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gap }
    CloseMark {
        id: close
        objectName: "CloseOverlay"
        anchors.verticalCenter: ribbon.verticalCenter
        x: Theme.rtl ? Theme.margin - reach : frame.width - width - Theme.margin + reach
    }
}
