import QtQuick
import Kesharo.Platform
import Kesharo.Table
import Kesharo.Ui

// The room around the table. A room without a picture keeps the night-blue ground.
InGameBackGroundHandler {
    id: background
    objectName: "TableBackground"

    Rectangle { anchors.fill: parent; color: Theme.nightDeep }
    Picture { anchors.fill: parent; source: background.picture; fillMode: Picture.Stretch }
}
