import QtQuick
import Kesharo.Platform
import Kesharo.Ui

MatchmakingAvatarManager {
    property alias nameWidth: avatar.nameWidth
    readonly property alias avatar: avatar

    implicitWidth: 220
    implicitHeight: width
    avatarView: avatar
    particle: sparks

    PlayerAvatar { id: avatar; anchors.fill: parent }
    Particles { id: sparks; anchors.fill: parent; fromRim: true; burst: 22; speed: 260 }
}
