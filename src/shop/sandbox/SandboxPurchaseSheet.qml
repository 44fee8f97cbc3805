import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The desktop's stand-in for the app store's payment sheet.
DeviceSheet {
    id: sheet
    objectName: "PurchaseSheet"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "#B0020414" }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    // In the middle of the screen, over the game's busy spinner, which waits for the store's answer under it.
    Plate {
        id: board
        anchors.centerIn: parent
        width: 1000
        height: content.height + 2 * content.y
        radius: Theme.radiusLarge
        color: "white"
        bottomColor: "#E9ECF6"
        NumberAnimation on scale { from: 0.85; to: 1; duration: 220; easing.type: Easing.OutCubic }

        Column {
            id: content
            x: 56
            y: 64
            width: board.width - 2 * x
            spacing: 40

            Ribbon { anchors.horizontalCenter: parent.horizontalCenter; height: 112; key: "Sandbox/Purchase/Title"; tone: Theme.blue }
            ListRow {
                width: parent.width
                height: 220
                tone: Theme.light

                Picture { id: icon; anchors { left: parent.left; leftMargin: 30; verticalCenter: parent.verticalCenter } width: 160; height: 160; source: "common/app_icon" }
                Column {
                    anchors { left: icon.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }

                    BodyText { key: "Sandbox/Purchase/Product"; bold: true; align: CustomText.Leading; size: Theme.textLarge }
                    BodyText { objectName: "Product"; text: sheet.subject; align: CustomText.Leading; color: Theme.inkSoft }
                }
            }
            BodyText { key: "Sandbox/Purchase/Message"; color: Theme.inkSoft }
            ButtonRow {
                GameButton { objectName: "Pay"; key: "Sandbox/Purchase/Pay"; onClicked: sheet.accept() }
                GameButton { objectName: "Cancel"; key: "TouchBlock/Cancel"; tone: Theme.blue; onClicked: sheet.dismiss() }
            }
        }
    }
}
