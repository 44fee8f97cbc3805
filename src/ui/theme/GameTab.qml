import QtQuick
import Kesharo.Ui

// One tab of a row of tabs.
CustomButton {
    property alias selected: face.selected
    property alias icon: face.icon

    implicitWidth: 320
    implicitHeight: Theme.touch

    TabFace { id: face }
}
