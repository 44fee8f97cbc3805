import QtQuick
import Kesharo.Platform
import Kesharo.Social
import Kesharo.Ui

// A sunk board with a heading over a scrolling list, and a picture with a sentence for when the list is empty.
Well {
    id: board

    property alias titleKey: title.key
    property alias tail: tail.data
    property alias showsEmptyNote: note.visible
    property alias emptyPicture: picture.source
    property alias emptyKey: sentence.key
    readonly property alias scroller: list

    dark: true
    radius: 44

    Mirrored {
        id: heading
        x: 36
        y: 18
        width: board.width - 72
        height: 84

        GoldText { id: title; anchors { left: parent.left; right: tail.left } height: parent.height; size: 46; align: CustomText.Leading }
        Row { id: tail; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }
    RecyclingList { id: list; objectName: "Rows"; anchors { fill: parent; margins: 26; topMargin: 104; bottomMargin: 14 } spacing: Theme.gapSmall }
    Column {
        id: note
        objectName: "Empty"
        anchors { centerIn: parent; verticalCenterOffset: 34 }
        width: 780
        spacing: Theme.gapSmall

        Picture { id: picture; width: parent.width; height: Math.min(480, board.height - 290) }
        BodyText { id: sentence; size: 40; color: Theme.mist }
    }
}
