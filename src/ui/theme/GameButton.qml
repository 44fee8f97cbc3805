import QtQuick
import Kesharo.Ui

// The standard button: a label, an optional icon and a tone.
CustomButton {
    property alias tone: face.tone
    property alias icon: face.icon
    readonly property alias face: face

    implicitWidth: 440
    implicitHeight: Theme.buttonHeight

    ButtonFace { id: face }
}
