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

            Grid { id: items; anchors.centerIn: parent; columns: dialog.itemCount > 4 ? 3 : 2; spacing: 40; rowSpacing: 28 }
        }
        ButtonRow {
            GameButton { id: claim; objectName: "Claim" }
        }
    }
}
