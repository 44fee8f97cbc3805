import QtQuick
import Kesharo.Hokm
import Kesharo.Ui

MuteChatButton {
    objectName: "ChatSwitch"
    implicitWidth: 112
    implicitHeight: 119
    spriteOn: "icons/chat"
    spriteOff: "icons/chat_off"

    SwitchFace {}
}
