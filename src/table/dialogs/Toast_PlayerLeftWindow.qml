import QtQuick
import Kesharo.Table
import Kesharo.Ui

ToastDialog_PlayerLeft {
    objectName: "PlayerLeftToast"
    messageText: note.label

    DialogBlackShade {}
    Pill {
        id: note
        objectName: "Note"
        width: 440
        height: 92
        icon: "icons/exit"
        color: Theme.red.top
        bottomColor: Theme.red.bottom
        borderWidth: 4
        borderColor: Theme.goldLight
        borderBottomColor: Theme.goldDeep
        inset: 0
        shadow: 14
        label.size: 36
    }
}
