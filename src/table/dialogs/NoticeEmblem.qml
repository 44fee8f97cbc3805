import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The picture at the head of a table's small dialogs: a star between two fans of cards.
Item {
    property alias icon: badge.icon
    property alias tone: badge.tone

    width: parent.width
    height: 230

    Picture { anchors.centerIn: parent; source: "seats/card_wings" }
    StarBadge { id: badge; anchors.centerIn: parent; width: 230; tone: Theme.blue }
}
