import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Menu

// A setting with a switch of two positions.
Well {
    id: row

    property alias icon: badge.icon
    property alias key: title.key
    property string onKey: "Dialog/Setting/On"
    property string offKey: "Dialog/Setting/Off"
    property var offTone: Theme.red
    property bool checked
    // A switch of a state reads from off to on in the page's direction; one that names two choices keeps its order.
    property bool keepsOrder
    readonly property bool flipped: Theme.rtl && !keepsOrder
    signal toggled

    component Position: CustomText {
        property bool chosen
        width: parent.width / 2 - 24
        height: parent.height
        size: Theme.textSmall
        color: chosen ? "white" : Theme.mist
    }

    width: parent.width
    height: 156

    StarBadge { id: badge; anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter } width: 108; tone: Theme.blue }
    CustomText {
        id: title
        anchors { left: badge.right; right: lever.left; margins: 18; top: parent.top; bottom: parent.bottom }
        align: CustomText.Leading
        size: 44
        color: Theme.ink
    }
    CustomButton {
        id: lever
        objectName: "Switch"
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 380
        height: 100
        onClicked: row.toggled()

        Plate { anchors.fill: parent; radius: 50; color: Theme.nightDeep; bottomColor: Theme.night; inset: 20 }
        Plate {
            objectName: "Knob"
            x: row.checked !== row.flipped ? lever.width / 2 : 6
            y: 6
            width: lever.width / 2 - 6
            height: 88
            radius: 44
            color: (row.checked ? Theme.teal : row.offTone).top
            bottomColor: (row.checked ? Theme.teal : row.offTone).bottom
            gloss: 0.25

            Behavior on x { NumberAnimation { duration: 140; easing.type: Easing.OutQuad } }
        }
        // The button's own label, which stays empty.
        CustomText {}
        Position { objectName: "Off"; x: row.flipped ? lever.width / 2 + 9 : 15; key: row.offKey; chosen: !row.checked }
        Position { objectName: "On"; x: row.flipped ? 15 : lever.width / 2 + 9; key: row.onKey; chosen: row.checked }
    }
}
