import QtQuick
import Kesharo.LiveOps

LiveOpsRaceButton {
    readonly property alias face: face

    objectName: "RaceButton"
    width: face.width
    height: face.height
    loButton: face
    activeSection: face.normal
    disableSection: face.grayed
    startStateObject: face.start
    waitToJoinStateObject: face.searching
    timerActiveObject: face.timer
    timerActiveText: face.timer.label
    timerDisableObject: face.rejoinTimer
    timerDisableText: face.rejoinTimer.label
    raceOpsHitAnimator: face.hit

    RaceShortcutFace { id: face }
}
