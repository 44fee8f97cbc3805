import QtQuick
import Kesharo.Ui

MuteSoundButton {
    objectName: "SoundSwitch"
    implicitWidth: 128
    implicitHeight: 136
    spriteOn: "icons/sound"
    spriteOff: "icons/sound_off"

    SwitchFace {}
}
