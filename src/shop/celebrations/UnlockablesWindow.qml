import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

UnlockablesDialog {
    id: dialog

    objectName: "Unlockables"
    claimButton: claim
    itemsParent: items
    itemTemplate: UnlockableItemView { width: dialog.itemCount > 4 ? 204 : dialog.itemCount > 1 ? 300 : 460 }
    title: frame.ribbon.label
    message: body

    DialogBlackShade {}
    DialogFrame {
        id: frame

        BodyText { id: body; objectName: "Message"; bold: true }
        Well {
            width: parent.width
            height: items.height + 96
            dark: true
            color: Theme.nightDeep
            bottomColor: Theme.night

            // Rows in the reading direction, the last of them centred when it is not full.
            Item {
                id: items

                readonly property int columns: dialog.itemCount > 4 ? 3 : 2
                readonly property real spacing: 40
                readonly property real rowSpacing: 28

                function arrange() {
                    const shown = Array.from(children).filter(child => child.visible)
                    if (shown.length === 0) {
                        width = 0
                        height = 0
                        return
                    }
                    const cellWidth = Math.max(...shown.map(child => child.width))
                    const cellHeight = Math.max(...shown.map(child => child.height))
                    const across = Math.min(columns, shown.length)
                    width = across * cellWidth + (across - 1) * spacing
                    height = Math.ceil(shown.length / columns) * (cellHeight + rowSpacing) - rowSpacing
                    shown.forEach((child, index) => {
                        const row = Math.floor(index / columns)
                        const inRow = Math.min(columns, shown.length - row * columns)
                        const lead = (width - inRow * cellWidth - (inRow - 1) * spacing) / 2
                        const place = index % columns
                        const x = lead + place * (cellWidth + spacing) + (cellWidth - child.width) / 2
                        child.x = Theme.rtl ? width - x - child.width : x
                        child.y = row * (cellHeight + rowSpacing) + (cellHeight - child.height) / 2
                    })
                }

                anchors.centerIn: parent
                onChildrenChanged: Qt.callLater(arrange)
                onColumnsChanged: Qt.callLater(arrange)
            }
        }
        ButtonRow {
            GameButton { id: claim; objectName: "Claim" }
        }
    }
}
