import QtQuick
import Kesharo.Core
import Kesharo.Ui

// What a desktop says in place of a phone's share sheet.
CommonBehaviour {
    objectName: "ClipboardNote"
    anchors.fill: parent

    NumberAnimation on opacity { from: 0; to: 1; duration: 200 }
    // At the top edge, over the whole of the header, coming down from above as the game's toasts do: clear of the
    // page's fields, tabs and buttons, whichever page shares.
    ToastFrame {
        objectName: "Frame"
        width: Math.min(parent.width - 40, 1200)
        icon: "icons/copy"
        message.key: "Sandbox/Copied"

        NumberAnimation on y { from: -60; to: 0; duration: 200; easing.type: Easing.OutCubic }
    }
}
