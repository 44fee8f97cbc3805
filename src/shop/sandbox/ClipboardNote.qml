import QtQuick
import Kesharo.Core
import Kesharo.Ui

// What a desktop says in place of a phone's share sheet.
CommonBehaviour {
    objectName: "ClipboardNote"
    anchors.fill: parent

    NumberAnimation on opacity { from: 0; to: 1; duration: 200 }
    ToastFrame { icon: "icons/copy"; message.key: "Sandbox/Copied" }
}
