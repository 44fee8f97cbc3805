import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Menu

GameRoomView {
    id: tile
    width: 440
    height: 480

    Picture { width: tile.width; height: width; source: tile.picture }
    Ribbon { anchors.bottom: parent.bottom; width: tile.width; height: 100 }
}
