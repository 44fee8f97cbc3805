import QtQuick
import Kesharo.Platform
import Kesharo.Social
import Kesharo.Ui

// A code reads left to right in Persian too.
PwfInviteCodeView {
    id: view

    component Box: Plate {
        property bool current
        readonly property alias label: label

        objectName: "Box"
        width: 160
        height: 190
        shape: Plate.Arch
        radius: 16
        color: Theme.ivory
        bottomColor: current ? "white" : Theme.sand
        borderWidth: current ? 10 : 6
        borderColor: current ? Theme.turquoiseLight : Theme.goldLight
        borderBottomColor: current ? Theme.turquoise : Theme.goldDeep
        shadow: 10

        CustomText { id: label; anchors { fill: parent; margins: 14; topMargin: 44 } size: 92; color: Theme.ink }
        Plate { x: 64; y: 100; width: 32; height: 32; visible: label.text === ""; shape: Plate.Star; color: Theme.sandLine }
    }

    readonly property int caret: input.editing ? Math.min(input.text.length, 3) : -1

    objectName: "Code"
    width: boxes.width
    height: boxes.height
    codeTexts: [first.label, second.label, third.label, fourth.label]
    invisibleInputField: input

    Row {
        id: boxes
        spacing: 28
        LayoutMirroring.enabled: false

        Box { id: first; current: view.caret === 0 }
        Box { id: second; current: view.caret === 1 }
        Box { id: third; current: view.caret === 2 }
        Box { id: fourth; current: view.caret === 3 }
    }
    InputBox { id: input; objectName: "Input"; anchors.fill: parent; opacity: 0; hideMobileInput: true }
}
