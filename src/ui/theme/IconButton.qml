import QtQuick
import Kesharo.Ui

// A round button that shows one icon.
CustomButton {
    id: button

    property alias tone: face.tone
    property alias icon: face.icon
    readonly property alias face: face

    implicitWidth: Theme.touch
    implicitHeight: width * 1.06

    ButtonFace { id: face; tone: Theme.blue; radius: button.width / 2 }
}
