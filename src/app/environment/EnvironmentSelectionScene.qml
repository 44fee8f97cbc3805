import QtQuick
import Kesharo.App
import Kesharo.Platform
import Kesharo.Ui

// For developers: the servers to talk to, with this device's account or a fresh one.
SceneInstaller {
    objectName: "EnvironmentSelection"
    anchors.fill: parent

    component Choice: Panel {
        id: choice

        property int environment

        width: parent.width
        height: 270
        tone: Theme.dark
        ornate: false

        GoldText { y: 14; width: parent.width; height: 84; size: Theme.textLarge; key: "Scene/Environment/" + choice.objectName }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 106
            spacing: Theme.gap
            layoutDirection: Theme.rtl ? Qt.RightToLeft : Qt.LeftToRight

            GameButton { objectName: "OldUser"; width: 410; key: "Scene/Environment/OldUser"; onClicked: panel.choose(choice.environment, false) }
            GameButton { objectName: "NewUser"; width: 410; key: "Scene/Environment/NewUser"; tone: Theme.red; onClicked: panel.choose(choice.environment, true) }
        }
    }

    Backdrop {}

    EnviromentSelectionPanel {
        id: panel
        anchors.fill: parent
        inputFieldIP: address

        Column {
            anchors.centerIn: parent
            width: Theme.dialogWidth
            spacing: Theme.gap

            GoldText { width: parent.width; height: 150; size: 80; key: "Scene/Environment/Title" }
            Choice { objectName: "Dev"; environment: EnviromentSelectionPanel.Dev }
            Choice { objectName: "Staging"; environment: EnviromentSelectionPanel.Staging }
            Choice { objectName: "Production"; environment: EnviromentSelectionPanel.Production }
            Choice {
                objectName: "Local"
                environment: EnviromentSelectionPanel.Local
                height: 420

                InputBox {
                    id: address
                    objectName: "Address"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 260
                    width: 852
                    icon: "icons/globe"
                    keyboardType: CustomInputField.Url
                    placeholderKey: "Scene/Environment/Address"
                }
            }
            GameButton {
                objectName: "Skip"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 700
                key: "Scene/Environment/Skip"
                tone: Theme.golden
                onClicked: panel.skip()
            }
        }
    }
}
