import QtQuick
import Kesharo.Ui

// The look of an on/off switch: put it inside any BurgerButton.
ButtonFace {
    readonly property BurgerButton toggle: parent as BurgerButton

    tone: toggle.on ? Theme.teal : Theme.muted
    icon: toggle.on ? toggle.spriteOn : toggle.spriteOff
    radius: height / 2
}
