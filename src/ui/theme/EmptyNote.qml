import QtQuick
import Kesharo.Ui

// What a list shows while it has nothing: an emblem and a sentence.
Column {
    id: note

    property alias icon: badge.icon
    property alias text: label.text
    property alias key: label.key
    property alias color: label.color
    readonly property alias label: label

    width: 760
    spacing: Theme.gap

    StarBadge { id: badge; x: (note.width - width) / 2; width: 220; tone: Theme.blue; icon: "icons/cards" }
    BodyText { id: label; color: Theme.mist }
}
