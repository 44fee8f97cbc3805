import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.LiveOps

LiveOpsRaceDialog {
    id: dialog

    objectName: "RaceView"
    rowContainer: rows.column
    missionText: mission
    goalText: goal
    nameText: frame.ribbon.label
    timerText: timer.label
    tutorialButton: help
    playButton: play

    DialogBlackShade {}
    DialogFrame {
        id: frame

        anchors.verticalCenterOffset: 60
        width: 1000
        padding: 52
        spacing: 20
        closable: true

        Picture { parent: frame; z: -1; x: (frame.width - width) / 2; y: -170; width: 600; height: 230; source: "races/crest" }
        Well {
            width: parent.width
            height: 170

            Item {
                id: target

                anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
                width: 140
                height: 140

                StarBadge { anchors.fill: parent; tone: Theme.light; icon: dialog.suitPicture }
                Plate {
                    anchors { right: parent.right; bottom: parent.bottom; rightMargin: -10 }
                    width: 64
                    height: 52
                    radius: 26
                    color: Theme.night
                    borderWidth: 3
                    borderColor: Theme.gold

                    LiveOpsCarCounter { id: goal; anchors { fill: parent; margins: 6 } size: 32; overflowMode: CustomText.Ellipsis }
                }
            }
            Item {
                anchors { left: target.right; right: parent.right; margins: 24; top: parent.top; bottom: parent.bottom; topMargin: 8; bottomMargin: 8 }

                LiveOpsMission { id: mission; objectName: "Mission"; anchors.fill: parent; visible: !dialog.lost && !dialog.won; wrap: true; color: Theme.ink }
                CustomText { objectName: "Lost"; anchors.fill: parent; visible: dialog.lost; wrap: true; color: Theme.ruby; key: "LiveOps/Lost/Message" }
                CustomText { objectName: "Won"; anchors.fill: parent; visible: dialog.won; wrap: true; color: Theme.turquoiseDeep; key: "LiveOps/Won" }
            }
        }
        ScrollList {
            id: rows

            width: parent.width
            height: Math.min(implicitHeight, dialog.height - 960)
            padding: 4
            spacing: 14
        }
        Item {
            width: parent.width
            height: 132

            IconButton { id: help; objectName: "Help"; anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter } icon: Theme.rtl ? "icons/help_fa" : "icons/help" }
            Pill {
                id: timer

                objectName: "Timer"
                anchors { left: help.right; right: play.visible ? play.left : parent.right; margins: 22; verticalCenter: parent.verticalCenter }
                icon: "icons/clock"
                label.size: 32
            }
            GameButton { id: play; objectName: "Play"; anchors.right: parent.right; width: 270; tone: Theme.golden; key: "LiveOps/Play" }
        }
    }
    Particles {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: dialog.won
        autoPlay: true
        shape: Particles.Confetti
        colors: [Theme.gold, Theme.turquoise, Theme.rubyLight, Theme.ivory]
        burst: 90
        direction: 270
        spread: 60
        speed: 1100
        gravity: 900
        life: 2.6
        size: 40
        spin: 360
    }
}
