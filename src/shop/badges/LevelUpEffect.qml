import QtQuick
import Kesharo.Shop

LevelUpAnimator {
    id: effect

    anchors.fill: parent
    previousRankView: previous
    nextRankView: next
    rankFX: particles

    GlowingBadge { id: previous; objectName: "OldBadge"; source: "rewards/level_old"; text: effect.currentLevel }
    BadgeParticles { id: particles }
    GlowingBadge { id: next; objectName: "NewBadge"; source: "rewards/level_new"; text: effect.nextLevel; visible: false }
}
