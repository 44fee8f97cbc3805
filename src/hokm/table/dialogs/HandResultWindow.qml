import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Ui

HandResultDialog {
    id: dialog

    readonly property string art: "seats/hand_" + (isWin ? "win_" : "lose_") + kind
    readonly property color light: isWin ? Theme.gold : kind === "normal" ? Theme.nightLine : Theme.ruby
    // How far the wings overshoot their rest as they shoot out.
    readonly property real sideOvershoot: 10
    readonly property real seatClearance: 16

    objectName: "HandResultDialog"
    resultText: result
    frameRevealMask: mask
    frame: frame
    middleDecoration: middle
    rightDecoration: rightSide
    leftDecoration: leftSide
    backlight01: rays
    backlight02: halo
    handRow: score

    DialogBlackShade {}
    Item {
        anchors { centerIn: parent; verticalCenterOffset: -130 }
        width: frame.width
        height: frame.height

        Picture { id: rays; anchors.centerIn: parent; width: 1100; height: 1100; visible: dialog.isWin; source: "common/rays"; color: dialog.light }
        Picture { id: halo; anchors.centerIn: parent; width: 1400; height: 720; source: "common/glow"; fillMode: Picture.Stretch; flat: true; color: dialog.light }
        // The ribbon with its wings shrinks to pass between the side seats where the felt is too narrow for it, so
        // that it never hides part of a seat; the score and the line under it keep their size.
        Item {
            id: ribbon
            anchors.centerIn: parent
            width: frame.width
            height: frame.height
            scale: Math.min(1, (TableRoom.sideGap - 2 * dialog.seatClearance) / (frame.width + rightSide.width + 2 * dialog.sideOvershoot))

            Item {
                id: mask
                anchors.centerIn: parent
                height: frame.height
                clip: true

                Picture { id: frame; anchors.centerIn: parent; source: dialog.art + "_frame" }
            }
            Picture { id: rightSide; anchors.centerIn: parent; source: dialog.art + "_side" }
            Picture { id: leftSide; anchors.centerIn: parent; source: dialog.art + "_side"; mirrored: true }
            Picture { id: middle; anchors.centerIn: parent; source: dialog.art + "_middle" }
            GoldText {
                id: result
                objectName: "Result"
                anchors { fill: parent; margins: 12; leftMargin: 64; rightMargin: 64 }
                size: 70
                color: dialog.isWin ? "#FFF3C4" : "white"
                bottomColor: dialog.isWin ? Theme.gold : Theme.mist
                outlineColor: Theme.nightDeep
            }
        }
        // Each figure of the score row is named above it: our hands won, this hand's number, theirs.
        Mirrored {
            id: captions
            objectName: "HandScoreCaptions"
            anchors { top: parent.bottom; topMargin: 28 - frame.height * (1 - ribbon.scale) / 2; horizontalCenter: parent.horizontalCenter }
            width: score.width
            height: 48
            visible: score.visible
            opacity: result.opacity

            // The names stand on a dark capsule, as the waiting line does, and not on the bright rays.
            Plate {
                objectName: "CaptionsGround"
                anchors { fill: parent; topMargin: -4; bottomMargin: -4 }
                radius: height / 2
                color: Qt.alpha(Theme.nightDeep, 0.85)
                bottomColor: Qt.alpha("#16256A", 0.85)
                borderWidth: 3
                borderColor: "#2B3E8F"
            }
            CustomText { anchors.left: parent.left; width: score.width * 0.42; height: parent.height; key: "Scene/Game/Us"; size: Theme.textSmall; color: Theme.turquoise; outlineColor: Theme.nightDeep }
            CustomText { anchors.horizontalCenter: parent.horizontalCenter; width: score.width * 0.16; height: parent.height; key: "Dialog/HandResult/Hand"; size: Theme.textSmall; outlineColor: Theme.nightDeep }
            CustomText { anchors.right: parent.right; width: score.width * 0.42; height: parent.height; key: "Scene/Game/Them"; size: Theme.textSmall; color: Theme.rubyLight; outlineColor: Theme.nightDeep }
        }
        HandScoreRow {
            id: score
            objectName: "HandScore"
            anchors { top: captions.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
            width: 560
            opacity: result.opacity
        }
        // A dark capsule keeps the line readable over the brightest of the rays.
        Plate {
            objectName: "WaitingForNextHand"
            anchors { top: score.visible ? score.bottom : parent.bottom; topMargin: score.visible ? 24 : 40 - frame.height * (1 - ribbon.scale) / 2; horizontalCenter: parent.horizontalCenter }
            width: waiting.implicitWidth + 72
            height: 64
            radius: height / 2
            opacity: result.opacity
            color: Qt.alpha(Theme.nightDeep, 0.85)
            bottomColor: Qt.alpha("#16256A", 0.85)
            borderWidth: 3
            borderColor: "#2B3E8F"

            CustomText {
                id: waiting
                anchors.centerIn: parent
                height: parent.height
                key: "Dialog/HandResult/WaitingForNextHand"
                size: Theme.textSmall
                outlineColor: Theme.nightDeep
            }
        }
        // The sparkles rise from the banner's upper rim, so that none crosses the score beneath it.
        Particles { objectName: "Sparkles"; anchors.fill: parent; visible: dialog.isWin && result.opacity > 0; autoPlay: true; fromRim: true; direction: 90; spread: 150; burst: 40; speed: 520; life: 1.4 }
    }
}
