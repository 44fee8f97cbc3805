import QtQuick
import Kesharo.Table
import Kesharo.Ui

PlayerNotConnectedDialog {
    objectName: "PlayerNotConnectedDialog"

    DialogBlackShade {}
    FarewellFrame { titleKey: "Dialog/NotConnected/Title"; messageKey: "Dialog/NotConnected/Message"; icon: "icons/wifi_off" }
}
