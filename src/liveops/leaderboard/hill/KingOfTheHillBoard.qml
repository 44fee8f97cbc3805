import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.LiveOps

KingOfTheHillView {
    id: view

    // What a taller place gives past the board's own height goes first to a larger podium, then in equal parts, each
    // only so far, above it, between it and the counters, and under them; the rest makes the steps taller, and once
    // their fronts have room under the pills, each shows the medal of its rank. The panel fills the place.
    readonly property real spare: Math.max(0, height - implicitHeight)
    readonly property real grow: Math.min(1.15, 1 + spare / 2000)
    // How much higher the crown stands on the larger podium: the steps and what stands on them, 638 high.
    readonly property real lift: (grow - 1) * 638
    readonly property real band: Math.min(Math.max(0, spare - lift) / 3, 60)
    readonly property real rest: 3 * band
    readonly property real deeper: Math.max(0, spare - lift - rest)
    // The same before the podium's scale, and the medal that fits under the pills of the lowest step.
    readonly property real taller: deeper / grow
    readonly property real medal: Math.min(150, taller - 20)

    objectName: "KingOfTheHill"
    width: 940
    implicitHeight: 980
    height: implicitHeight
    topThreePlayers: best
    objectsToDim: [steps, shaft, foot, crown]
    currentPlayerWinCount: wins.label
    currentPlayerSection: own

    // Its bottom stands on the step.
    component Place: PodiumPlace {
        id: place

        property real stepTop
        property int rank

        y: steps.y + stepTop - height
        width: 260
        height: 250
        opacity: best.dim ? 0.45 : 1
        avatarView: avatar

        PlayerAvatar { id: avatar; objectName: "Player"; x: 50; width: 160; nameWidth: 240; visible: place.taken }
        Pill { x: 45; y: place.height + 34; width: 170; height: 56; visible: place.taken; icon: place.withTrophy ? "common/trophy" : "common/crown"; text: place.score }
        Pill { x: 45; y: place.height + 100; width: 170; height: 56; visible: place.prize !== ""; icon: "common/coin"; text: place.prize }
        // In the middle of the step's front, between the pills and the row of stars.
        Picture {
            objectName: "Medal"
            x: (place.width - width) / 2
            y: place.height + (166 + 270 - place.stepTop + view.taller - height) / 2
            width: view.medal
            height: width
            visible: width >= 90
            source: "boards/medal_" + place.rank
        }
    }

    Item {
        id: board

        objectName: "Board"
        width: view.width
        height: view.height

        Panel { anchors { fill: parent; topMargin: 60 } tone: Theme.dark }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; key: "Page/Home/Table/KingOfTheHill" }
        TopThreePlayers {
            id: best
            anchors.fill: parent
            players: [first, second, third]
            timerSection: countdown
            timerText: time.label
            timerStaticText: until

            // The podium grows from the foot of its steps.
            Item {
                anchors.fill: parent
                transform: Scale {
                    origin { x: view.width / 2; y: foot.y + foot.height }
                    xScale: view.grow
                    yScale: view.grow
                }

                // The cut stretches under the upper steps and the foot, a unit into each.
                DimObject {
                    id: shaft
                    x: 80
                    y: steps.y + steps.height - 1
                    width: 780
                    height: 12 + view.taller
                    source: "boards/podium_shaft"
                    picture.fillMode: Picture.Stretch
                }
                DimObject { id: steps; x: 80; y: 480 + view.lift + view.rest / 3 + view.deeper - view.taller; width: 780; height: 250; source: "boards/podium" }
                DimObject { id: foot; x: 80; y: steps.y + 260 + view.taller; width: 780; height: 40; source: "boards/podium_foot" }
                Place { id: second; x: 80; stepTop: 70; rank: 2 }
                Place { id: first; x: 340; stepTop: 0; rank: 1 }
                Place { id: third; x: 600; stepTop: 110; rank: 3 }
                DimObject { id: crown; x: 420; y: steps.y - 338; width: 100; height: 100; source: "common/crown" }
            }
            Column {
                id: countdown
                objectName: "Countdown"
                x: own.visible ? 120 : 320
                y: 796 + view.lift + view.rest * 2 / 3 + view.deeper

                CustomText { id: until; width: 300; height: 48; size: Theme.textSmall; color: Theme.mist }
                Pill { id: time; objectName: "Time"; width: 300; height: 72; icon: "icons/clock" }
            }
        }
        Column {
            id: own
            objectName: "OwnWins"
            x: 520
            y: 796 + view.lift + view.rest * 2 / 3 + view.deeper

            CustomText { width: 300; height: 48; size: Theme.textSmall; color: Theme.mist; key: "Page/Home/Table/YourWins" }
            Pill { id: wins; width: 300; height: 72; icon: "common/crown" }
        }
    }
}
