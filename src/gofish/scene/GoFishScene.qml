import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Table
import Kesharo.GoFish

// The Go Fish table: a pond of cards on a carpet, three opponents around it and the player's own hand below.
GoFishGameInstaller {
    // Hands and bubbles lie beside their seats: inside, they would be scaled with one and drawn under the next.
    component RivalHand: PlayerCardsDeck {
        required property RivalSeat seat

        x: seat.x + seat.width / 2
        y: seat.y - 44
        distanceRange: Qt.point(0.36, 0.5)
        rotationRange: 5.5
        opacity: seat.figure.opacity
        Behavior on opacity { NumberAnimation { duration: 400 } }
    }

    anchors.fill: parent
    gameManager: game
    deckCardsView: pond
    touchBlock: blocker

    TableBackground { anchors.fill: parent }
    Particles {
        width: 1080
        height: 1920
        anchors.centerIn: parent
        autoPlay: true
        picture: "gofish/bubble"
        burst: 26
        life: 5
        size: 54
        speed: 150
        direction: 90
        spread: 14
    }

    SafeArea {
        Item {
            id: table

            // What a tall screen has to spare.
            readonly property real slack: Math.max(0, height - 1920)
            readonly property real reach: Math.min(460, width / 2 - 150)

            anchors.fill: parent

            InGameTableHandler {
                id: floor

                anchors { centerIn: parent; verticalCenterOffset: -70 + table.slack * 0.07 }
                width: Math.min(1000, table.width - 90)
                height: 1160 + table.slack * 0.1

                TableCarpet {
                    id: carpet
                    objectName: "Carpet"

                    x: floor.imageFrame.x
                    y: floor.imageFrame.y
                    width: floor.imageFrame.width
                    height: floor.imageFrame.height
                    source: floor.image
                }
            }
            DeckCardsView {
                id: pond

                objectName: "Pond"
                anchors.centerIn: floor
                initialCardPos: pond
                cardsSpreadArea: spreadArea
                tableLaid: carpet.laid

                Picture {
                    anchors.centerIn: parent
                    width: 900
                    height: 1040
                    source: "common/glow"
                    fillMode: Picture.Stretch
                    opacity: pond.open ? 0.85 : 0
                    Behavior on opacity { NumberAnimation { duration: 200 } }
                }
                // Its bottom stays a card's half-diagonal and a band of felt above our own seat's ring, even as that
                // grows for our turn.
                Item {
                    id: spreadArea

                    objectName: "PileArea"
                    anchors { centerIn: parent; verticalCenterOffset: -37.5 }
                    width: 2 * table.reach - 430
                    height: 395
                }
            }
            Row {
                id: setPlaces

                anchors.centerIn: floor

                Item { width: 120; height: 1 }
                Item { width: 120; height: 1 }
                Item { width: 120; height: 1 }
                Item { width: 120; height: 1 }
            }

            RivalHand { id: rightHand; objectName: "RightHand"; seat: rightSeat; collectCardsPlaces: setPlaces }
            RivalHand { id: topHand; objectName: "TopHand"; seat: topSeat; collectCardsPlaces: setPlaces }
            RivalHand { id: leftHand; objectName: "LeftHand"; seat: leftSeat; collectCardsPlaces: setPlaces }

            RivalSeat {
                id: rightSeat

                objectName: "RightSeat"
                anchors { centerIn: floor; horizontalCenterOffset: table.reach; verticalCenterOffset: -20 }
                scaleUpDirection: Qt.point(-18, 0)
                playerCardsDeck: rightHand
                playerControllerMessage: rightBubble
            }
            RivalSeat {
                id: topSeat

                objectName: "TopSeat"
                anchors { centerIn: floor; verticalCenterOffset: -520 - table.slack * 0.06 }
                figure.scoreOffset: Qt.point(220, 10)
                scaleUpDirection: Qt.point(0, -18)
                playerCardsDeck: topHand
                playerControllerMessage: topBubble
            }
            RivalSeat {
                id: leftSeat

                objectName: "LeftSeat"
                anchors { centerIn: floor; horizontalCenterOffset: -table.reach; verticalCenterOffset: -20 }
                scaleUpDirection: Qt.point(18, 0)
                playerCardsDeck: leftHand
                playerControllerMessage: leftBubble
            }
            LocalPlayerController {
                id: ownSeat

                objectName: "OwnSeat"
                // High enough that a card picked from the middle of the fan, which rises highest, leaves our name
                // whole.
                anchors { centerIn: floor; verticalCenterOffset: 450 + table.slack * 0.1 }
                width: 160
                height: 160
                scaleUpDirection: Qt.point(0, 18)
                playerInfo: ownFigure.widget
                scoreText: ownFigure.score
                playerCardsDeck: ownHand
                playerControllerMessage: ownBubble

                FisherFigure { id: ownFigure; scoreOffset: Qt.point(220, 10) }
            }
            PlayerCardsDeck {
                id: ownHand

                objectName: "OwnHand"
                x: table.width / 2
                // On the bottom edge on every shape.
                y: table.height - 215
                distanceRange: Qt.point(table.width / 590, 0.75)
                rotationRange: 1.7
                collectCardsPlaces: setPlaces
                opacity: ownFigure.opacity
                Behavior on opacity { NumberAnimation { duration: 400 } }
            }

            // Off the board, in the band above it between the way out and the game's sign, where nothing else is
            // drawn on any shape.
            Mirrored {
                anchors.fill: parent

                TurnPrompt {
                    anchors { left: parent.left; leftMargin: Theme.touch + Theme.gap * 1.5; top: parent.top; topMargin: Theme.gap * 0.375 }
                    width: Math.min(760, parent.width - Theme.touch - Theme.gap * 3 - 300)
                    key: pond.open ? "GoFish/Prompt/Draw"
                       : ownSeat.choiceAwaits === LocalPlayerController.Card ? "GoFish/Prompt/PickCard"
                       : ownSeat.choiceAwaits === LocalPlayerController.Seat ? "GoFish/Prompt/PickPlayer" : ""
                }
            }

            FisherBubble { id: rightBubble; objectName: "RightBubble"; tail: Item.Right; x: rightSeat.x - 56; y: rightSeat.y + 290 }
            FisherBubble { id: topBubble; objectName: "TopBubble"; tail: Item.Top; x: table.width / 2; y: topSeat.y + 245 }
            FisherBubble { id: leftBubble; objectName: "LeftBubble"; tail: Item.Left; x: leftSeat.x + 230; y: leftSeat.y - 90 }
            FisherBubble { id: ownBubble; objectName: "OwnBubble"; tail: Item.Bottom; x: table.width / 2; y: ownSeat.y - 46 }
        }

        GoFishHeader { id: header; width: parent.width }
    }

    SceneAnimator {
        id: intro

        table: carpet
        camera: floor
        header: header
        seats: [ownFigure, rightSeat.figure, topSeat.figure, leftSeat.figure]
    }
    UIManager {
        id: presentation

        localPlayerController: ownSeat
        otherPlayerControllers: [rightSeat, topSeat, leftSeat]
    }
    GameManager { id: game; uiManager: presentation; sceneAnimator: intro }
    TouchBlockLayer { id: blocker }
}
