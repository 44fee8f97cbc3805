import QtQuick
import Kesharo.Table
import Kesharo.Ui

KickDialog {
    objectName: "KickDialog"

    DialogBlackShade {}
    FarewellFrame { titleKey: "Dialog/Kick/Title"; messageKey: "Dialog/Kick/Message"; icon: "icons/warning" }
}
