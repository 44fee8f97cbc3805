import QtQuick
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui

MarketNotConnected {
    objectName: "MarketNotConnected"
    disableBack: false

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/MarketNotConnected/Title"

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 440; height: 360; source: "store/closed_stall" }
        BodyText { key: "Dialog/MarketNotConnected/Message" }
        ButtonRow {
            CloseButton { objectName: "CloseButton"; width: 480; height: Theme.buttonHeight; key: "Ok"; ButtonFace {} }
        }
    }
}
