import QtQuick
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

// The item is the round portrait. The timer reaches a fifth past it, the crown sits on top and the name hangs below.
PlayerInfo {
    id: seat

    readonly property color tint: highlighted ? "white" : hasLeft ? "#9A9EB4" : "#D2D5E6"
    readonly property alias plate: namePlate
    readonly property alias portraitImage: portrait
    readonly property alias nameText: name

    component Ring: Picture { anchors.fill: parent; source: "seats/timer_ring" }

    implicitWidth: 160
    implicitHeight: width
    avatarView: avatar
    trumpCallerCrown: crown
    timerVisualRoot: timer
    timerFillLayers: [green, orange, red]
    myTurnParticle: turnSparks
    crownParticle: crownSparks

    Picture {
        anchors { fill: parent; margins: -seat.width * 0.55 }
        source: "common/glow"
        opacity: seat.highlighted ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 160 } }
    }
    Particles { id: turnSparks; anchors { fill: parent; margins: -20 } fromRim: true; rate: 12; speed: 80; size: 34; life: 0.9 }

    Item {
        id: timer
        objectName: "Timer"
        anchors { fill: parent; margins: -seat.width * 0.215 }

        Plate { anchors { fill: parent; margins: -4 } radius: width / 2; color: "#D0081038" }
        Ring { id: green; objectName: "Green"; color: Theme.green }
        Ring { id: orange; objectName: "Orange"; color: "#FFA52E" }
        Ring { id: red; objectName: "Red"; color: "#FF3B4E" }
    }

    AvatarView {
        id: avatar
        anchors.fill: parent
        avatarImage: portrait
        avatarFrameHandler: frame
        usernameText: name
        levelText: level

        Plate {
            anchors { fill: parent; margins: -5 }
            radius: width / 2
            color: seat.highlighted ? Theme.goldLight : Theme.nightLine
            bottomColor: seat.highlighted ? Theme.gold : Theme.night
            shadow: 14
        }
        CustomImage { id: portrait; anchors.fill: parent; source: "avatars/default"; color: seat.tint; picture.grayscale: seat.hasLeft }
        AvatarFrameHandler {
            id: frame
            anchors { fill: parent; margins: -seat.width * 0.125 }
            color: seat.tint
            picture.grayscale: seat.hasLeft
            visible: false
        }
        CustomText { id: level; visible: false }
    }

    Plate {
        id: namePlate
        objectName: "NamePlate"
        x: (seat.width - width) / 2
        y: seat.height * 0.97
        width: seat.width * 1.3
        height: 56
        shape: Plate.Cartouche
        radius: 24
        color: seat.highlighted ? Theme.golden.top : Theme.night
        bottomColor: seat.highlighted ? Theme.golden.bottom : Theme.nightDeep
        borderWidth: 3
        borderColor: Theme.goldLight
        borderBottomColor: Theme.goldDeep
        shadow: 8

        CustomText {
            id: name
            anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
            size: 32
            color: seat.highlighted ? Theme.golden.text : seat.hasLeft ? Theme.mist : Theme.ivory
            overflowMode: CustomText.Ellipsis
        }
        CustomText { anchors.fill: name; visible: name.text === ""; key: "Scene/Game/Nameless"; size: name.size; color: name.color }
    }

    // Across the lower half of the portrait, clear of the name below it and of the crown above.
    SeatLeftMark { seat: seat; visible: seat.hasLeft }

    Item {
        id: crown
        objectName: "Crown"
        x: (seat.width - width) / 2
        y: -height * 0.8
        width: seat.width * 0.62
        height: width
        visible: false

        Particles { id: crownSparks; anchors.centerIn: parent; burst: 26; rate: 40; speed: 190; size: 20; life: 0.8 }
        Picture { anchors.fill: parent; source: "common/crown"; detail: 2 }
    }
}
