import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Menu

TableViewManager {
    id: card

    component Reward: Pill {
        width: 240
        height: 68
        visible: text !== ""
        picture.grayscale: card.locked
        label.size: 38
    }

    // Set by the carousel on a tall screen: how much taller the arch is and which picture has it, and how far the
    // plinth's lines spread apart.
    readonly property real archExtra: parent && parent.archExtra !== undefined ? parent.archExtra : 0
    readonly property real plinthExtra: parent && parent.plinthExtra !== undefined ? parent.plinthExtra : 0
    readonly property string archEnding: parent && parent.archEnding !== undefined ? parent.archEnding : ""

    anchors.centerIn: parent
    width: 620
    height: 940 + archExtra + plinthExtra
    sides: sides
    totalRoundText: rounds

    RoomCardSides {
        id: sides
        anchors.fill: parent
        frontView: front
        backView: back
        infoScrollRect: info.view

        Item {
            id: front
            anchors.fill: parent

            Picture {
                id: view
                x: -4
                y: 8
                width: 628
                height: 628 + card.archExtra
                source: card.picture === "" ? "" : card.picture + card.archEnding
                grayscale: card.locked
                color: card.locked ? "#9AA0BC" : "white"
            }
            Panel {
                id: plinth
                anchors { fill: parent; topMargin: 590 + card.archExtra }
                tone: card.locked ? Theme.dark : card.ranked ? Theme.blue : Theme.emerald

                CustomText { id: rounds; objectName: "WinCondition"; x: 50; y: 66 + card.plinthExtra * 0.35; width: parent.width - 100; height: 60; size: 38; color: Theme.goldLight }
                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 216 + card.plinthExtra * 0.65 - height / 2
                    columns: 2
                    spacing: 14
                    columnSpacing: 28
                    LayoutMirroring.enabled: Theme.rtl

                    Reward { objectName: "CoinReward"; icon: "common/coin"; text: card.coinReward }
                    Reward { objectName: "ChipReward"; icon: "common/chip"; text: card.chipReward }
                    Reward { objectName: "XpReward"; icon: "common/xp"; text: card.xpReward }
                    Reward { objectName: "TrophyReward"; icon: "common/trophy"; text: card.trophyReward }
                }
            }
            Ribbon {
                objectName: "Name"
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: plinth.top }
                width: 560
                height: 124
                tone: card.locked ? Theme.muted : Theme.red
                key: card.nameKey
            }
            Pill {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 466 + card.archExtra
                width: 290
                height: 58
                borderColor: Theme.gold
                borderBottomColor: Theme.goldDeep
                icon: card.ranked ? "icons/trophy" : card.goFish ? "icons/cards" : "icons/spades"
                key: card.goFish ? "Page/Home/Table/GoFish" : card.ranked ? "Page/Home/Table/RankedHokm" : "Page/Home/Table/Hokm"
            }
            Column {
                objectName: "Lock"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 170 + card.archExtra / 2
                visible: card.locked
                spacing: 8

                Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 180; height: 180; source: "common/lock" }
                Pill {
                    width: Math.min(480, label.implicitWidth + 100)
                    height: 76
                    borderColor: Theme.goldLight
                    borderBottomColor: Theme.goldDeep
                    text: card.lockText
                }
            }
            IconButton {
                objectName: "Info"
                x: parent.width - Theme.touch - 16
                y: 120
                width: Theme.touch
                visible: card.hasInfo && card.scale > 0.95
                icon: "icons/info"
                onClicked: sides.ShowBackOfTheTable()
            }
        }

        Panel {
            id: back
            objectName: "Back"
            anchors.fill: parent
            visible: false
            shape: Plate.Arch

            // On a taller card the heading comes down from the arch's point and the description is written larger.
            readonly property real lowered: card.archExtra * 0.3
            // What the description leaves of its room above the button, shared above and below the whole block.
            readonly property real spare: Math.max(0, (height - 576 - lowered - description.implicitHeight - 2 * Theme.gapSmall) / 2)

            PointerArea { anchors.fill: parent; onTapped: sides.ShowFrontOfTheTable() }
            StarBadge { anchors.horizontalCenter: parent.horizontalCenter; y: 110 + back.lowered + back.spare; tone: Theme.teal; icon: "icons/info" }
            CustomText { x: 80; y: 246 + back.lowered + back.spare; width: parent.width - 160; height: 84; size: 56; color: Theme.ruby; key: card.nameKey }
            Divider { anchors.horizontalCenter: parent.horizontalCenter; y: 334 + back.lowered + back.spare; width: 420 }
            ScrollList {
                id: info
                objectName: "InfoText"
                anchors { fill: parent; margins: 64; topMargin: 376 + back.lowered + back.spare; bottomMargin: 200 }
                view.onMovementStarted: sides.OnManualScroll()

                BodyText {
                    id: description
                    key: card.infoKey
                    size: 38 + Math.round(card.archExtra / 60)
                    PointerArea { anchors.fill: parent; onTapped: sides.ShowFrontOfTheTable() }
                }
            }
            GameButton {
                objectName: "Ok"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }
                width: 340
                height: 120
                key: "Ok"
                onClicked: sides.ShowFrontOfTheTable()
            }
        }
    }
}
