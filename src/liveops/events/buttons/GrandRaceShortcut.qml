import QtQuick
import Kesharo.Ui
import Kesharo.LiveOps

// The button of the second kind of race.
RaceShortcut {
    objectName: "GrandRaceButton"
    face.tone: Theme.golden
    face.start.key: "LiveOps/GrandRace/Button"
}
