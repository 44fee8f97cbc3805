import QtQuick
import Kesharo.Table
import Kesharo.Ui

ReconnectDialog {
    objectName: "ReconnectDialog"

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/Reconnect/Title"
        titleTone: Theme.blue

        NoticeEmblem { icon: "icons/wifi_off" }
        BodyText { key: "Dialog/Reconnect/Message"; size: 46 }
        LoadingDots { anchors.horizontalCenter: parent.horizontalCenter; height: 60 }
    }
}
