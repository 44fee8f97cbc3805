import QtQuick
import Kesharo.Platform
import Kesharo.Ui

SceneInstaller {
    objectName: "MainMenu"
    anchors.fill: parent

    Backdrop {}
}
