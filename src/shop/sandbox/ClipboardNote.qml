import QtQuick
import Kesharo.Core
import Kesharo.Ui

// What a desktop says in place of a phone's share sheet.
CommonBehaviour {
    objectName: "ClipboardNote"
    anchors.fill: parent

    NumberAnimation on opacity { from: 0; to: 1; duration: 200 }
    // Low on the screen, clear of the header and of the shop's tabs.
    ToastFrame { y: parent.height - height - 300; icon: "icons/copy"; message.key: "Sandbox/Copied" }
}
