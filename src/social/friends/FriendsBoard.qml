import QtQuick
import Kesharo.Social
import Kesharo.Ui

PwfFriendsListView {
    id: view

    property alias titleKey: board.titleKey
    property alias emptyKey: board.emptyKey

    scroller: board.scroller

    ListBoard {
        id: board
        anchors.fill: parent
        showsEmptyNote: view.count === 0
        emptyPicture: "social/gathering"
        tail: Pill { visible: view.count > 0; width: 170; height: 64; icon: "icons/friends"; text: view.count }
    }
}
