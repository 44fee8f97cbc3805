import QtQuick
import Kesharo.Shop
import Kesharo.Ui

RankAnimator {
    id: effect

    // The league reached, named under its shield once the shield has stamped in.
    property string leagueName

    anchors { fill: parent; margins: -20 }
    previousRankView: previous
    nextRankView: next
    rankFX: particles

    GlowingBadge { id: previous; objectName: "OldBadge" }
    BadgeParticles { id: particles }
    GlowingBadge { id: next; objectName: "NewBadge"; visible: false }
    GoldText {
        objectName: "LeagueName"
        anchors { top: parent.bottom; topMargin: -10; horizontalCenter: parent.horizontalCenter }
        visible: next.visible && effect.leagueName !== ""
        text: effect.leagueName

        NumberAnimation on opacity { running: next.visible; from: 0; to: 1; duration: 300 }
    }
}
