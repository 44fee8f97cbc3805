import QtQuick
import Kesharo.Ui

FillBar {
    id: fill

    property alias tone: bar.tone

    implicitWidth: bar.implicitWidth
    implicitHeight: bar.implicitHeight

    ProgressBar { id: bar; anchors.fill: parent; value: fill.fillAmount }
}
