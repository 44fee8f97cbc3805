import QtQuick
import Kesharo.Hokm
import Kesharo.Platform
import Kesharo.Ui

WaitingForTrumpSelectDialog {
    component SuitIcon: Picture {
        property int suit
        objectName: "Trump" + suit
        width: 170
        height: 170
        source: "tables/trump_" + Math.max(1, suit)
    }

    objectName: "WaitingForTrumpDialog"
    messageText: message.label
    loadingObject: suits

    DialogBlackShade {}
    Item {
        anchors.fill: parent

        TrumpMessage { id: message; anchors { centerIn: parent; verticalCenterOffset: -150 } label.key: "Dialog/WaitingForTrump/Message" }
        LoadingObject {
            id: suits
            anchors { centerIn: parent; verticalCenterOffset: 50 }
            width: 740
            height: 170
            delayDisapear: 1.1
            loadingObjects: [hearts, spades, diamonds, clubs]

            SuitIcon { id: hearts; suit: 1 }
            SuitIcon { id: spades; suit: 4; x: 190 }
            SuitIcon { id: diamonds; suit: 2; x: 380 }
            SuitIcon { id: clubs; suit: 3; x: 570 }
        }
    }
}
