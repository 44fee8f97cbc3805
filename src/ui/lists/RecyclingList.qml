import QtQuick
import Kesharo.Ui

ListScroller {
    readonly property alias flickable: view

    view: view

    Flickable { id: view; anchors.fill: parent; contentWidth: width; flickableDirection: Flickable.VerticalFlick; clip: true }
    ScrollMark { view: view }
}
