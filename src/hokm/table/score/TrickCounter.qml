import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Ui

// A tray in the team's colour: a star with the number, and a place for each of the seven tricks that take a hand.
TrickPos {
    id: counter

    readonly property var tone: playerTeam ? Theme.emerald : Theme.red

    implicitWidth: 286
    implicitHeight: 92
    counterText: count
    tray: tray
    startPoint: start
    tricksDistance: Qt.point(22, 0)

    Plate {
        anchors { fill: parent; leftMargin: 30 }
        radius: 24
        color: "#E0060B28"
        bottomColor: Qt.alpha(counter.tone.lip, 0.92)
        borderWidth: 4
        borderColor: Theme.goldLight
        borderBottomColor: Theme.goldDeep
        inset: 16
        shadow: 10
    }
    Row {
        x: 102
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Repeater {
            model: 7

            Plate { width: 14; height: 14; shape: Plate.Star; color: Qt.alpha(counter.tone.rim, 0.55) }
        }
    }
    Item { id: tray; x: 114; y: counter.height / 2 }
    Item { id: start; x: counter.width / 2; y: -50 }
    StarBadge {
        anchors.verticalCenter: parent.verticalCenter
        x: -10
        width: 104
        tone: counter.tone
        icon: count.visible ? "" : "icons/cards"

        CustomText {
            id: count
            objectName: "Count"
            anchors { fill: parent; margins: 16 }
            size: 52
            outlineColor: counter.tone.lip
            centerVerticallyByGlyphs: true
        }
    }
}
