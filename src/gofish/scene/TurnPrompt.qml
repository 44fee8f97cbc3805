import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// Says what the table waits for the player to do, in a banner as large as the table's other notices. It is a
// notice, not a button: dark, flat and thinly rimmed, and it pops up afresh with each new step. Without a key it is
// hidden.
Plate {
    id: prompt

    property alias key: label.key

    objectName: "Prompt"
    visible: key !== ""
    height: 128
    radius: height / 2
    color: Qt.alpha(Theme.nightDeep, 0.82)
    bottomColor: Qt.alpha(Theme.nightDeep, 0.92)
    borderWidth: 3
    borderColor: Theme.goldLight
    borderBottomColor: Theme.goldDeep

    onKeyChanged: if (key !== "") appear.restart()

    SequentialAnimation {
        id: appear

        NumberAnimation { target: prompt; property: "scale"; from: 0.85; to: 1; duration: 260; easing.type: Easing.OutBack }
    }
    CustomText {
        id: label

        anchors { fill: parent; margins: 8; leftMargin: 44; rightMargin: 44 }
        wrap: true
        size: Theme.textBody
        color: Theme.goldLight
        outlineColor: Theme.nightDeep
    }
}
