import QtQuick

ListScroller {
    view: view

    Flickable { id: view; anchors.fill: parent; contentWidth: width; flickableDirection: Flickable.VerticalFlick; clip: true }
    ScrollMark { view: view }
}
