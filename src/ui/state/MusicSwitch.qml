import QtQuick
import Kesharo.Ui

MuteMusicButton {
    objectName: "MusicSwitch"
    implicitWidth: 128
    implicitHeight: 136
    spriteOn: "icons/music"
    spriteOff: "icons/music_off"

    SwitchFace {}
}
