import QtQuick
import Kesharo.Platform
import Kesharo.Menu

// The new year's blossoms, with the greens and the goldfish of the Haft-Sin, behind the menu's pages.
ThemeObject {
    objectName: "Noruz"
    activeOnTheme: "Noruz"

    Picture { y: 330; width: 400; height: 236; source: "noruz/branch" }
    Picture { anchors.right: parent.right; y: 330; width: 400; height: 236; source: "noruz/branch"; mirrored: true }
    Picture { anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 4; margins: 170 } width: 90; height: 95; source: "noruz/sabzeh" }
    Picture { anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 4; margins: 170 } width: 90; height: 95; source: "noruz/fish_bowl" }
}
