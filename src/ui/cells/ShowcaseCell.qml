import QtQuick
import Kesharo.Platform
import Kesharo.Ui

ProfileVitrinPodium {
    id: cell

    property alias icon: icon.source
    property alias text: info.text

    implicitWidth: 250
    implicitHeight: 300
    iconImage: icon
    infoText: info

    Plate {
        anchors { fill: parent; margins: 10; topMargin: 0; bottomMargin: 30 }
        shape: Plate.Arch
        radius: 12
        color: Theme.nightDeep
        bottomColor: Theme.nightLight
        borderWidth: 5
        borderColor: Theme.goldLight
        borderBottomColor: Theme.goldDeep
    }
    CustomImage { id: icon; x: (cell.width - width) / 2; y: cell.height * 0.19; width: cell.height * 0.52; height: width }
    ListRow {
        anchors.bottom: parent.bottom
        width: cell.width
        height: cell.height * 0.26
        radius: Theme.radiusSmall
        tone: Theme.golden

        CustomText { id: info; anchors { fill: parent; margins: 12; topMargin: 4 } size: 36; color: Theme.golden.text }
    }
}
