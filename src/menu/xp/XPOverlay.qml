import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Menu

XPOverlayPage {
    id: page
    objectName: "XpOverlay"
    nextLevelText: message
    prizeViewParent: prizes

    OverlayFrame {
        titleKey: "Page/Xp/Title"

        Item {
            id: stage

            // What a taller screen has past the phone's height: the gift grows, the panel and the button move down
            // with it, and the prizes move down by half the panel's growth, which parts evenly above and below them.
            readonly property real spare: height - 1340

            anchors.centerIn: parent
            width: parent.width
            height: Math.max(1340, Math.min(parent.height - 120, 1840))

            PanelAnimation { panelToAnimate: stage }
            TurningRays { anchors.centerIn: gift; width: 900; opacity: 0.7 }
            Picture { id: gift; anchors.horizontalCenter: parent.horizontalCenter; y: 40 + stage.spare * 0.15; width: 480 + stage.spare * 0.35; height: width; source: "shop/gift" }
            Panel {
                id: panel
                objectName: "Board"

                readonly property real growth: stage.spare * 0.25

                y: 590 + stage.spare * 0.55
                width: parent.width
                height: 540 + growth
                tone: Theme.dark

                GoldText { id: message; objectName: "Message"; x: 70; y: 50; width: parent.width - 140; height: 130; wrap: true; key: "Page/Xp/Message" }
                Row {
                    id: prizes
                    objectName: "Prizes"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 210 + panel.growth / 2
                    spacing: Theme.gap
                    scale: Math.min(1, 860 / Math.max(1, width))
                }
            }
            GameButton {
                objectName: "Claim"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 560
                height: 150
                tone: Theme.golden
                key: "Claim"
                onClicked: page.ClaimPrizeClicked()
            }
        }
    }
}
