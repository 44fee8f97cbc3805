import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

// The Hokm table. Play runs counter-clockwise in both languages, so the seats are never mirrored.
GameSceneInstaller {
    id: scene
    objectName: "HokmTable"

    // A card's place, centred on `place` of its parent.
    component Slot: Item {
        property point place

        x: parent.width / 2 + place.x
        y: parent.height / 2 + place.y
    }

    // A hand that is seen only when it is revealed. It rises 200 units above its parent.
    component HiddenHand: DeckController { distanceRange: Qt.point(1.65, 0.7); rotationRange: 4 }

    anchors.fill: parent
    playerControllers: [local, mate, before, after]
    uiController: controller
    touchBlock: touchBlock
    raceCounterPlace: racePlace

    Item {
        id: camera
        anchors.fill: parent

        TableBackground { anchors.fill: parent }
        UIShake {
            id: felt
            objectName: "Felt"

            // A taller screen gives most of its height to the carpet, which grows down towards the hand that rises
            // to meet it, so that no empty band opens between the two.
            readonly property real spare: Math.max(0, scene.height - 1920)
            readonly property real baseY: 316 + spare * 0.38
            // The top seat's cushion rises this far above the carpet.
            readonly property real seatRise: 62
            // Where the guide's panel stands over the top seat, the carpet sinks a little and shrinks about its bottom
            // for the rest, so that every seat stays in sight.
            readonly property real squeeze: guide.makingRoom * Math.max(0, guide.tableRoof - (baseY - seatRise))
            readonly property real drop: Math.min(50, squeeze)

            anchors.horizontalCenter: parent.horizontalCenter
            y: baseY + drop
            scale: 1 - (squeeze - drop) / (height + seatRise)
            transformOrigin: Item.Bottom
            width: 940 + Math.min(100, (scene.width - 1080) * 0.3)
            // Where the hand need not rise above chat buttons, the carpet reaches further down to meet it.
            height: 1110 + spare * (handCanvas.handRise > 0 ? 0.45 : 0.7)

            PlayArea {
                objectName: "PlayArea"
                anchors.fill: parent

                TableCarpet { id: carpet; anchors.fill: parent }
                TrickCounter {
                    id: ourTricks
                    objectName: "OurTricks"
                    anchors { right: parent.right; rightMargin: 40; bottom: parent.bottom; bottomMargin: 30 }
                    playerTeam: true
                    // The counters come in once the last seat has taken its place, after every seat.
                    readonly property real seatsShown: Math.min(local.opacity, after.opacity)
                    opacity: seatsShown
                    Behavior on opacity { NumberAnimation { duration: ourTricks.seatsShown > 0 ? 300 : 0 } }
                }
                TrickCounter {
                    id: theirTricks
                    objectName: "TheirTricks"
                    x: 40
                    y: 30
                    opacity: ourTricks.opacity
                }
                // Under the seats, so that the crown pops up over the pile.
                CardDealerView {
                    id: dealer
                    objectName: "Pile"
                    anchors { centerIn: parent; verticalCenterOffset: -20 }

                    // High enough for its tilted corners to keep clear of the crown over our own seat.
                    Slot { id: localPick; place: Qt.point(0, 160) }
                    Slot { id: matePick; place: Qt.point(0, -246) }
                    Slot { id: beforePick; place: Qt.point(-205, 0) }
                    Slot { id: afterPick; place: Qt.point(205, 0) }
                }
                HokmSeat {
                    id: local
                    objectName: "LocalSeat"
                    isLocalPlayer: true
                    place: Qt.point(0, felt.height / 2 - 108)
                    lean: Qt.point(0, -110)
                    deck: localHand
                    messageSection: talk.local
                    deckCanvas: handCanvas
                    playedCardSlot: localSlot
                    trumpCallerCardSlot: localPick
                }
                HokmSeat {
                    id: mate
                    objectName: "MateSeat"
                    isTeamMate: true
                    place: Qt.point(0, 44 - felt.height / 2)
                    lean: Qt.point(0, 110)
                    deck: mateHand
                    messageSection: talk.mate
                    playedCardSlot: mateSlot
                    trumpCallerCardSlot: matePick
                }
                HokmSeat {
                    id: before
                    objectName: "LeftSeat"
                    place: Qt.point(50 - felt.width / 2, -30)
                    lean: Qt.point(110, 0)
                    deck: beforeHand
                    messageSection: talk.before
                    friendBubble: talk.beforeFriend
                    playedCardSlot: beforeSlot
                    trumpCallerCardSlot: beforePick
                }
                HokmSeat {
                    id: after
                    objectName: "RightSeat"
                    place: Qt.point(felt.width / 2 - 50, -30)
                    lean: Qt.point(-110, 0)
                    deck: afterHand
                    messageSection: talk.after
                    friendBubble: talk.afterFriend
                    playedCardSlot: afterSlot
                    trumpCallerCardSlot: afterPick
                }
                BoardController {
                    id: board
                    objectName: "Board"
                    anchors.centerIn: dealer
                    // Cards shrink as they land; this keeps them large enough to read.
                    scale: 1.42
                    dealer: dealer

                    Slot { id: localSlot; place: Qt.point(4, 108); rotation: 2 }
                    Slot { id: mateSlot; place: Qt.point(-4, -100); rotation: -3 }
                    Slot { id: beforeSlot; place: Qt.point(-142, 2); rotation: -7 }
                    Slot { id: afterSlot; place: Qt.point(142, 2); rotation: 7 }
                }
                Slot { place: Qt.point(0, -70); HiddenHand { id: mateHand; objectName: "MateHand" } }
                Slot { place: Qt.point(-220, 385); HiddenHand { id: beforeHand; objectName: "LeftHand" } }
                Slot { place: Qt.point(220, 385); HiddenHand { id: afterHand; objectName: "RightHand" } }
                TableTalk { id: talk; seats: [local, mate, before, after] }
            }
        }
    }
    Item {
        id: footer
        objectName: "Footer"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 300
        transformOrigin: Item.Bottom

        Plate {
            anchors { fill: parent; leftMargin: -40; rightMargin: -40; topMargin: 90; bottomMargin: -120 }
            radius: 110
            color: Theme.night
            bottomColor: "#060B28"
            borderWidth: 6
            borderColor: Theme.gold
            shadow: 30

            Picture { anchors { fill: parent; margins: 14 } source: "common/tile"; fillMode: Picture.Tile; tileSize: 110 }
        }
        BurgerViewReAdjuster {
            id: chatButtons
            anchors { left: parent.left; right: parent.right; margins: 28 }
            y: -186 - felt.spare * handCanvas.handRise
            height: openChat.height
            // While the emoji panel is up the row stands above it, clear of its rim and corner stars and over the
            // felt's lower fringe, so that the button that opened it closes it again.
            states: State {
                when: chat.panelShown
                PropertyChanges {
                    chatButtons.parent: overTheChatMenu
                    chatButtons.y: footer.height - chat.panelHeight - chatButtons.height - 7
                }
            }
            transitions: Transition { NumberAnimation { property: "y"; duration: 160; easing.type: Easing.OutQuad } }
            LayoutMirroring.enabled: Theme.rtl
            LayoutMirroring.childrenInherit: true

            IconButton { id: openChat; objectName: "OpenChat"; anchors.left: parent.left; tone: Theme.golden; icon: chat.isOpenChat ? "icons/edit" : "icons/emoji" }
            ChatSwitch { id: chatSwitch; anchors.right: parent.right; chatBurgerView: chat; reAdjuster: chatButtons }
        }
    }
    Item {
        anchors.fill: parent

        Item {
            id: handCanvas

            // The share of a tall screen's spare height by which the hand and the chat buttons rise. Where the room
            // has no chat, the hand stays on the bottom edge as on a phone.
            readonly property real handRise: openChat.visible || chatSwitch.visible ? 0.16 : 0

            x: scene.width / 2
            y: scene.height - 20 - felt.spare * handRise

            DeckController {
                id: localHand
                objectName: "Hand"
                canShowCards: true
                distanceRange: Qt.point(1.8 * (1 + (scene.width - 1080) / 1400), 0.75)
                rotationRange: 1.8
            }
        }
    }
    SafeArea {
        Item {
            id: header
            width: parent.width
            height: 204
            transformOrigin: Item.Top

            // Above the buttons, which it covers while it pulses.
            ScoreBar { id: scores; anchors.centerIn: parent; z: 1 }
            Mirrored {
                anchors.fill: parent

                IconButton {
                    id: quit
                    objectName: "Quit"
                    anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
                    icon: "icons/exit"
                }
                SoundSwitch {
                    anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
                    width: quit.width
                    height: quit.height
                }
                // The place of a running race's counter: on the right in both languages, as the seats are never
                // mirrored, so it keeps clear of the opponents' trick counter on the felt's left corner, and left of
                // the hall's lantern, which hangs in from the side by a share of the width.
                Item {
                    id: racePlace
                    LayoutMirroring.enabled: false
                    anchors { right: parent.right; rightMargin: parent.width * 0.1 - 40; top: parent.bottom }
                    width: 300
                    height: 110
                }
            }
        }
    }
    // The trump dialogs keep between the partner's name and the crown over our own seat, wherever the felt has them.
    Binding { target: TableRoom; property: "top"; value: felt.y + felt.height + (mate.y + mate.height / 2 + 128 - felt.height) * felt.scale }
    Binding { target: TableRoom; property: "bottom"; value: felt.y + felt.height + (local.y + local.height / 2 - 160 - felt.height) * felt.scale }
    // A seat's name plate is 1.3 times as wide as the seat.
    Binding { target: TableRoom; property: "sideGap"; value: (after.x - before.x - before.width * 1.3) * felt.scale }
    TutorialGuide {
        id: guide
        deckController: localHand
        scoreBoard: scores
        bottomButtons: [footer]
        felt: felt
        mateSeat: mate
        leftSeat: before
        rightSeat: after
    }
    // The panel reaches just over the fanned hand, so that the chat buttons lifted above it pass under our trick
    // counter.
    ChatMenu { id: chat; openButton: openChat; localPlayer: local; cover: scene.height - handCanvas.y + 358 }
    // The footer's place over the chat menu, for the chat buttons while its panel is up.
    Item {
        id: overTheChatMenu
        x: footer.x
        y: footer.y
        width: footer.width
        height: footer.height
        visible: footer.visible
        opacity: footer.opacity
    }
    DialogBlackShade { id: shade; showingAlphaValue: 0.6 }
    TouchBlockLayer { id: touchBlock }

    SceneAnimator { id: intro; table: carpet; camera: camera; header: header; footer: footer; seats: [local, mate, before, after] }
    TrumpPhase { id: trumpPhase; dealer: dealer; trumpIcon: scores.icon; shade: shade }
    UIController {
        id: controller
        sceneAnimator: intro
        board: board
        scoreboard: scores
        ourTricks: ourTricks
        theirTricks: theirTricks
        trumpPhase: trumpPhase
        quitButton: quit
        chatMenu: chat
    }
    GameManager {}
}
