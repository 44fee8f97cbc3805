import QtQuick
import Kesharo.Core
import Kesharo.Ui

CommonUIBehaviour {
    anchors.fill: parent

    Backdrop {}
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 1000
        spacing: 26

        ButtonRow { objectName: "Tiles" }
        ButtonRow {
            objectName: "Prizes"

            PlayerAvatar { objectName: "Player"; showLevel: true; y: -4 }
        }
        ButtonRow {
            ShowcaseCell { icon: "leagues/league_3"; text: "1,250" }
            RewardCounter { objectName: "Reward" }
            RatingStar { objectName: "FilledStar"; y: 60 }
            RatingStar { objectName: "EmptyStar"; y: 60 }
        }
        HandScoreRow { objectName: "Hand"; anchors.horizontalCenter: parent.horizontalCenter }
        Item {
            width: parent.width
            height: 470

            // Behind the chest, its lamp hidden by the carpet, as the end of a match shows it.
            StageLight { x: 240; y: -160; height: 560; width: 260 }
            TurningRays { x: 140; y: -60; width: 460 }
            CarpetFigure {
                x: 60
                y: 220
                width: 620
                height: 248

                ChestFigure { objectName: "Chest"; x: 160; y: -150; width: 300 }
            }
            MarqueeLights { x: 680; y: 220; width: 220; lampSize: 20 }
            PrizeGiftBox { objectName: "Gift"; x: 720; y: 260 }
        }
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }

        FooterTab { pageType: Pages.Shop; icon: "icons/shop" }
        FooterTab { objectName: "Home"; icon: "icons/spades" }
        FooterTab { pageType: Pages.PlayWithFriends; icon: "icons/friends" }
    }
}
