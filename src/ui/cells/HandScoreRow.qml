import QtQuick
import Kesharo.Ui

HandResultItemView {
    id: row

    implicitWidth: 760
    implicitHeight: 96
    handNumberText: number.label
    usScoreText: us
    themScoreText: them

    Well { anchors.fill: parent; radius: Theme.radiusSmall }
    StarBadge { id: number; anchors.centerIn: parent; width: row.height * 0.9; tone: Theme.blue }
    Mirrored {
        anchors.fill: parent

        CustomText { id: us; anchors.left: parent.left; width: row.width * 0.42; height: row.height; size: Theme.textLarge; color: Theme.turquoiseDeep }
        CustomText { id: them; anchors.right: parent.right; width: row.width * 0.42; height: row.height; size: Theme.textLarge; color: Theme.ruby }
    }
}
