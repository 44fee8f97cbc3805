import QtQuick
import Kesharo.Ui
import Kesharo.LiveOps

// The button of the second kind of race.
RaceShortcut {
    objectName: "GrandRaceButton"
    face.tone: Theme.golden
    face.emblem: "races/grand_emblem"
    face.start.key: "LiveOps/GrandRace/Button"
}
