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
        // Narrow enough that a toast pushed to the bottom corner still leaves our own seat's ring clear.
        width: 344
        height: 92
        icon: "icons/exit"
        color: Theme.red.top
        bottomColor: Theme.red.bottom
        borderWidth: 4
        borderColor: Theme.goldLight
        borderBottomColor: Theme.goldDeep
        inset: 0
        shadow: 14
        label.size: 34
    }
}
