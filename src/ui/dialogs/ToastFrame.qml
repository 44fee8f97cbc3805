import QtQuick
import Kesharo.Ui

// The content panel of a toast, at the top of the screen. `tail` holds an optional button.
Panel {
    id: frame

    property alias icon: badge.icon
    property alias tail: tail.data
    readonly property alias message: message

    x: (parent.width - width) / 2
    y: 150
    width: 1000
    height: 190
    tone: Theme.blue
    ornate: false
    radius: 48
    LayoutMirroring.enabled: Theme.rtl
    LayoutMirroring.childrenInherit: true

    StarBadge {
        id: badge

        anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
        width: 130
        tone: Theme.teal
        icon: "icons/info"
    }
    CustomText {
        id: message

        anchors { left: badge.right; right: tail.left; top: parent.top; bottom: parent.bottom; margins: 22 }
        wrap: true
        align: CustomText.Leading
        size: 40
    }
    Row { id: tail; anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter } }
}
