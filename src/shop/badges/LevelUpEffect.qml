import QtQuick
import Kesharo.Shop

LevelUpAnimator {
    id: effect

    anchors.fill: parent
    previousRankView: previous
    nextRankView: next
    rankFX: particles

    // The level's star is nearly round, so its own silhouette swelling behind it would read as a flat plate; these
    // badges glow with a soft light instead.
    readonly property string glowSource: "common/glow"

    GlowingBadge { id: previous; objectName: "OldBadge"; source: "rewards/level_old"; glowSource: effect.glowSource; text: effect.currentLevel }
    BadgeParticles { id: particles }
    GlowingBadge { id: next; objectName: "NewBadge"; source: "rewards/level_new"; glowSource: effect.glowSource; text: effect.nextLevel; visible: false }
}
