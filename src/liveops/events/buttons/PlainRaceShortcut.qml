import QtQuick
import Kesharo.LiveOps

LiveOpsButtonHandler {
    readonly property alias hit: face.hit

    objectName: "PlainRaceButton"
    width: face.width
    height: face.height
    button: face
    normalSection: face.normal
    grayOutSection: face.grayed
    startParent: face.start
    waitToStartParent: face.searching
    timerParent: face.timer
    timerText: face.timer.label
    rejoinTimerParent: face.rejoinTimer
    rejoinTimerText: face.rejoinTimer.label
    raceOpsHitAnimator: face.hit

    RaceShortcutFace { id: face; start.key: "LiveOps/LiveOpsButtonStart" }
}
