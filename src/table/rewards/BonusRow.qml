import QtQuick
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

BonusAnimator {
    id: row

    width: parent.width
    height: 124
    titleRewardText: title
    descriptionRewardText: description
    titleRewardAmountText: amount
    trophy: trophy
    effects: [sparks, flyer]

    CustomText {
        id: title
        anchors { left: parent.left; leftMargin: 36; right: icon.left }
        y: 10
        height: 58
        align: CustomText.Leading
        size: 40
        color: Theme.gold
    }
    CustomText {
        id: description
        anchors { left: title.left; right: title.right; top: title.bottom }
        height: 46
        align: CustomText.Leading
        bold: false
        size: 30
    }
    GoldText { id: amount; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } width: 110; height: 80; size: 50 }
    Picture {
        id: icon
        anchors { right: amount.left; verticalCenter: parent.verticalCenter }
        width: 84
        height: 84
        source: "common/trophy"

        Particles { id: sparks; anchors.centerIn: parent; visible: false; autoPlay: true; burst: 14; size: 40 }
    }
    Item {
        id: trophy
        anchors.fill: icon

        Item {
            id: flyer
            anchors.fill: parent
            visible: false

            Picture { anchors { fill: parent; margins: -50 } source: "common/glow" }
            // The wake of the flight wavers behind the trophy.
            TrailPath {
                objectName: "Trail"
                anchors.fill: parent

                Particles { anchors.centerIn: parent; autoPlay: true; rate: 24; speed: 150; size: 26; life: 0.6 }
            }
            Picture { anchors.fill: parent; source: "common/trophy" }
        }
    }
}
