import QtQuick
import Kesharo.Ui

// The content panel of a dialog: an ivory board with a title ribbon. Its children are stacked in a column and
// mirrored for Persian, and it is as tall as they are.
Item {
    id: frame

    default property alias content: column.data
    property alias title: ribbon.text
    property alias titleKey: ribbon.key
    property alias titleTone: ribbon.tone
    property alias tone: panel.tone
    property alias spacing: column.spacing
    // Shows the cross, which the dialog wires to its own close.
    property bool closable
    property real padding: 68
    readonly property alias ribbon: ribbon
    readonly property alias column: column

    anchors.centerIn: parent
    implicitWidth: Theme.dialogWidth
    implicitHeight: column.y + column.height + padding + 8
    LayoutMirroring.enabled: Theme.rtl
    LayoutMirroring.childrenInherit: true

    MouseArea { anchors.fill: panel }
    Panel { id: panel; anchors.fill: parent; anchors.topMargin: ribbon.visible ? ribbon.height / 2 : 0 }
    Column {
        id: column

        x: frame.padding
        y: ribbon.visible ? ribbon.height + 44 : frame.padding + 16
        width: frame.width - 2 * frame.padding
        spacing: 40
    }
    Ribbon {
        id: ribbon

        visible: text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        width: frame.width - 240
    }
    CloseMark {
        visible: frame.closable
        anchors { right: panel.right; top: panel.top; rightMargin: -26 - reach; topMargin: -32 - reach }
    }
}
