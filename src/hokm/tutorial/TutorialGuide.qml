import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Ui

// The guide of the scripted match: a teacher's words, and what she points at.
TutorialManager {
    id: guide
    objectName: "TutorialGuide"

    // The seats lie within it.
    required property Item felt
    required property Item mateSeat
    required property Item leftSeat
    required property Item rightSeat
    // Once the panel stands at the top, the table keeps below this line; `makingRoom` is the share of the way there.
    readonly property real panelTop: 196
    readonly property real tableRoof: panelTop + panel.height + 16
    property real makingRoom: visible && !teams.visible ? 1 : 0
    Behavior on makingRoom { NumberAnimation { duration: 300; easing.type: Easing.InOutCubic } }

    // A label under a seat.
    component Tag: Ribbon {
        required property Item seat
        required property Item ground

        x: Math.max(8, Math.min(ground.x + seat.x + (seat.width - width) / 2, parent.width - width - 8))
        y: ground.y + seat.y + seat.height + 66
        width: 320
        height: 88
    }

    anchors.fill: parent
    visible: false
    helpText: help
    nextStepButton: next
    teamIndicators: teams
    touchIcon: finger
    touchIndicator: ring
    dragIcon: drag

    Item {
        id: teams
        objectName: "Teams"
        anchors.fill: parent
        visible: false

        Tag { ground: guide.felt; seat: guide.mateSeat; key: "Guide/Partner"; tone: Theme.teal }
        Tag { ground: guide.felt; seat: guide.leftSeat; key: "Guide/Opponent"; tone: Theme.red }
        Tag { ground: guide.felt; seat: guide.rightSeat; key: "Guide/Opponent"; tone: Theme.red }
    }
    // It keeps clear of the hand and the board, and while the teams are shown, of every seat; at the top, the table makes
    // room for it.
    Panel {
        id: panel
        objectName: "Panel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: teams.visible ? guide.height - height - 170 : guide.panelTop
        width: 1030
        height: 226
        radius: Theme.radiusLarge * 0.7
        ornate: false

        Mirrored {
            anchors.fill: parent

            Picture {
                id: teacher
                anchors { left: parent.left; leftMargin: 34; verticalCenter: parent.verticalCenter }
                width: 150
                height: width
                source: "avatars/avatar_1"

                Picture { anchors.centerIn: parent; width: parent.width * 1.25; height: width; source: "avatars/frame_2" }
            }
            BodyText {
                id: help
                objectName: "Help"
                anchors { fill: parent; leftMargin: 220; rightMargin: 36; topMargin: 14; bottomMargin: 24 }
                size: 38
                align: CustomText.Leading
            }
        }
        GameButton {
            id: next
            objectName: "Next"
            // At the far side from the teacher, whichever side she takes, and clear of the trick counter below it there.
            LayoutMirroring.enabled: Theme.rtl
            anchors { right: parent.right; rightMargin: 36; top: parent.bottom; topMargin: -40 }
            width: 280
            height: 120
            key: "Guide/Next"
            tone: Theme.golden
        }
    }
    // Under an option's name, small enough to keep clear of it as it pulses.
    Picture { id: ring; objectName: "Ring"; width: 96; height: width; source: "guide/touch"; visible: false }
    // It points straight up; its place is the fingertip's, about which it pulses.
    Picture { id: finger; objectName: "Finger"; width: 220; height: width; transformOrigin: Item.Top; source: "guide/hand"; visible: false }
    Item {
        id: drag
        objectName: "DragHint"
        visible: false

        Picture { anchors.centerIn: parent; width: 150; height: width; source: "guide/touch" }
        Picture { x: -width / 2; y: -10; width: 210; height: width; source: "guide/hand" }
    }
}
