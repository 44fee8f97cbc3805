import QtQuick
import Kesharo.Ui
import Kesharo.Menu

// The board is built from SettingsPanel when the menu is first opened, so that a menu that never opens it holds
// none of its items.
SettingBurgerPopup {
    id: popup

    // Where the panel hangs from.
    property real below

    objectName: "SettingsMenu"
    anchors.fill: parent
    visible: false

    Rectangle { anchors.fill: parent; color: "#70050920" }
    CustomButton { objectName: "Outside"; anchors.fill: parent; pressedScale: 1; onClicked: popup.ClosePanel() }
}
