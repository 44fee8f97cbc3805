import QtQuick
import Kesharo.Shop

LockShatterAnimator {
    previousRankView: closed
    nextRankView: flash
    rankFX: particles

    GlowingBadge { id: closed; objectName: "Lock"; source: "common/lock" }
    BadgeParticles { id: particles }
    GlowingBadge { id: flash; source: "common/lock"; visible: false }
}
