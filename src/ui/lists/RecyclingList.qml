import QtQuick
import Kesharo.Ui

ListScroller {
    view: view

    Flickable { id: view; anchors.fill: parent; contentWidth: width; flickableDirection: Flickable.VerticalFlick; clip: true }
    ScrollMark { view: view }
}
