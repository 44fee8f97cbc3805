import QtQuick
import Kesharo.Shop

RankAnimator {
    anchors { fill: parent; margins: -20 }
    previousRankView: previous
    nextRankView: next
    rankFX: particles

    GlowingBadge { id: previous; objectName: "OldBadge" }
    BadgeParticles { id: particles }
    GlowingBadge { id: next; objectName: "NewBadge"; visible: false }
}
