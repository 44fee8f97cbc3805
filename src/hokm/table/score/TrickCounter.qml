import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Ui

// A tray in the team's colour: a star with the number, and a place for each of the seven tricks that take a hand. A
// won trick covers its own place and leaves the next one in sight; in Persian the tray fills from the right.
TrickPos {
    id: counter

    readonly property var tone: playerTeam ? Theme.emerald : Theme.red
    readonly property bool mirrored: Theme.rtl
    // From the star's side of the tray.
    readonly property real firstPlace: 102
    readonly property real placeSize: 14
    readonly property real placeGap: 10
    // A trick card is 50 wide; its right edge stops short of the next place.
    readonly property real firstTrick: firstPlace + placeSize + placeGap - 1 - 25

    function along(offset, size) { return mirrored ? width - offset - size : offset }

    implicitWidth: 286
    implicitHeight: 92
    counterText: count
    tray: tray
    startPoint: start
    tricksDistance: Qt.point(mirrored ? -(placeSize + placeGap) : placeSize + placeGap, 0)

    Plate {
        anchors { fill: parent; leftMargin: counter.mirrored ? 0 : 30; rightMargin: counter.mirrored ? 30 : 0 }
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
        x: counter.along(counter.firstPlace, width)
        anchors.verticalCenter: parent.verticalCenter
        spacing: counter.placeGap
        layoutDirection: counter.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: 7

            Plate {
                objectName: "Place"
                width: counter.placeSize
                height: counter.placeSize
                shape: Plate.Star
                color: Qt.alpha(counter.tone.rim, 0.55)
            }
        }
    }
    Item { id: tray; x: counter.along(counter.firstTrick, 0); y: counter.height / 2 }
    Item { id: start; x: counter.width / 2; y: -50 }
    StarBadge {
        anchors.verticalCenter: parent.verticalCenter
        x: counter.along(-10, width)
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
