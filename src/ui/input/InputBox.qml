import QtQuick
import Kesharo.Localization
import Kesharo.Platform
import Kesharo.Ui

// A text field with a placeholder and an optional icon.
CustomInputField {
    id: field

    property alias placeholder: hint.text
    property alias placeholderKey: hint.key
    property string icon
    property int textSize: 46
    property bool centered
    property color caretColor: "#323232"
    property color selectionColor: "#C0A8CEFF"
    // Room kept free at the tail, for a small button.
    property real tailRoom: 32
    readonly property alias placeholderText: hint
    readonly property bool singleLine: lineType === CustomInputField.SingleLine
    readonly property bool editing: editor.activeFocus

    implicitWidth: 760
    implicitHeight: singleLine ? 124 : 360
    editable: editor
    opacity: interactable ? 1 : 0.65
    LayoutMirroring.enabled: Theme.rtl
    LayoutMirroring.childrenInherit: true

    Plate {
        anchors.fill: parent
        radius: Theme.radius
        color: "#FFFDF6"
        bottomColor: "white"
        borderWidth: editor.activeFocus ? 6 : 4
        borderColor: editor.activeFocus ? Theme.turquoise : Theme.sandLine
        inset: 12
    }
    Picture {
        anchors { left: parent.left; leftMargin: 30; top: parent.top; topMargin: (Math.min(field.height, 124) - height) / 2 }
        width: 56
        height: 56
        source: field.icon
        color: Theme.turquoiseDeep
    }
    Item {
        id: window

        anchors { fill: parent; leftMargin: field.icon === "" ? 32 : 106; rightMargin: field.tailRoom }
        anchors.topMargin: field.singleLine ? 8 : 26
        anchors.bottomMargin: anchors.topMargin
        clip: true

        CustomText {
            id: hint

            objectName: "Placeholder"
            visible: field.text === "" && !editor.inputMethodComposing
            width: parent.width
            height: field.singleLine ? parent.height : implicitHeight
            wrap: !field.singleLine
            align: field.centered ? CustomText.Center : CustomText.Leading
            bold: false
            size: field.textSize - 4
            color: "#8F8C9E"
        }
        TextEdit {
            id: editor

            // A text too large for the field slides so that the caret stays in view.
            x: -Math.max(0, Math.min(width - window.width, cursorRectangle.x - window.width * 0.8))
            y: field.singleLine ? (window.height - height) / 2 : -Math.max(0, cursorRectangle.bottom - window.height)
            width: field.singleLine ? Math.max(window.width, metrics.advanceWidth + 8) : window.width
            enabled: field.interactable
            readOnly: field.readOnly
            textFormat: TextEdit.PlainText
            wrapMode: field.singleLine ? TextEdit.NoWrap : TextEdit.Wrap
            horizontalAlignment: field.centered ? TextEdit.AlignHCenter : field.rightToLeft ? TextEdit.AlignRight : TextEdit.AlignLeft
            inputMethodHints: field.inputMethodHints
            selectByMouse: true
            font { family: Language.fontFamily; pixelSize: field.textSize; bold: field.singleLine }
            color: Theme.ink
            selectedTextColor: Theme.ink
            selectionColor: field.selectionColor
            cursorDelegate: Rectangle { width: 4; color: field.caretColor; visible: editor.activeFocus }
            LayoutMirroring.enabled: false

            TextMetrics { id: metrics; font: editor.font; text: field.singleLine ? field.text : "" }
        }
    }
    MouseArea { anchors.fill: parent; z: editor.activeFocus ? -1 : 0; onClicked: field.activateInputField() }
}
