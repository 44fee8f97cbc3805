import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The thumb beside a scroll view that shows how much there is. Put it next to the view, in the same parent.
Plate {
    required property Flickable view

    objectName: "ScrollMark"
    // Content that fits but for the rounding of a layout's shares has nothing to scroll.
    visible: view.contentHeight > view.height + 1
    // Clear of the lines' ends on either side: a Persian line runs to its last letter at the left edge.
    x: Theme.rtl ? view.x - width - 18 : view.x + view.width + 18
    y: view.y + (view.height - height) * Math.max(0, Math.min(1, view.contentY / Math.max(1, view.contentHeight - view.height)))
    width: 10
    height: Math.max(60, view.height * view.height / Math.max(1, view.contentHeight))
    radius: 5
    color: Qt.alpha(Theme.goldDeep, 0.8)
}
