import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Menu

// Built into the home page's swipe area when rooms are first shown.
TablesUIController {
    id: carousel
    anchors.fill: parent

    readonly property real descriptionHeight: descriptionKey === "" ? 0 : 190
    // The room above the buttons, which the cards grow into on a tall screen.
    readonly property real cardRoom: height - 200 - descriptionHeight

    component Arrow: IconButton {
        property int direction
        anchors { verticalCenter: enter.verticalCenter; horizontalCenter: enter.horizontalCenter; horizontalCenterOffset: direction * (Theme.rtl ? -420 : 420) }
        width: 124
        icon: (direction > 0) !== Theme.rtl ? "icons/forward" : "icons/back"
        tone: Theme.teal
        face.shownTone: carousel.slideDirection === direction ? Theme.golden
                      : interactable || carousel.slideDirection !== 0 ? tone : Theme.dark
    }

    objectName: "Carousel"
    tablesParent: deck
    enterButton: enter
    nextButton: next
    previousButton: previous

    Picture {
        anchors.centerIn: deck
        width: 1300 * deck.scale
        height: width
        source: "common/glow"
        flat: true
        color: Qt.alpha(Theme.turquoise, 0.3)
    }
    Item {
        id: deck
        // Narrow enough that the neighbours, brought closer, still peek in at the sides.
        readonly property real widest: Math.min(1.4, Math.max(carousel.width / 940, (carousel.width - 260) / 620))
        // The height that the screen has beyond a card of that width, in the card's units.
        readonly property real spare: (carousel.cardRoom - 12) / widest - 940
        // A taller screen gives the card a taller arch and spreads the plinth's lines into what is left. The room
        // pictures' arches reach up to six steps of 57 of their 600 units higher, on a picture 628 wide: a step is
        // less than the plinth can take, so the card follows the height however tall the screen, up to the sixth.
        readonly property real archStep: 57 * 628 / 600
        readonly property int archSteps: Math.max(0, Math.min(6, Math.floor(spare / archStep)))
        readonly property real archExtra: archSteps * archStep
        readonly property string archEnding: archSteps > 0 ? "_" + archSteps * 57 : ""
        readonly property real plinthExtra: Math.max(0, Math.min(60, spare - archExtra))

        y: (carousel.cardRoom - height) / 2 + 6
        width: carousel.width
        height: 940 + archExtra + plinthExtra
        scale: Math.min(carousel.cardRoom / height, widest)
    }
    Well {
        id: description
        x: (carousel.width - width) / 2
        y: deck.y + deck.height * (1 + deck.scale) / 2 + 24
        width: 940
        height: Math.max(0, carousel.descriptionHeight - 24)
        visible: height > 0
        dark: true

        CustomText {
            objectName: "Description"
            anchors { fill: parent; margins: 14; leftMargin: 32; rightMargin: 32 }
            key: carousel.descriptionKey
            wrap: true
            bold: false
            size: 36
        }
    }
    Row {
        x: (carousel.width - width) / 2
        y: enter.y - 30
        visible: carousel.count > 1
        spacing: 12
        LayoutMirroring.enabled: Theme.rtl

        Repeater {
            model: Math.min(carousel.count, 24)

            Plate {
                required property int index
                width: 18
                height: 18
                scale: index === carousel.currentIndex ? 1.4 : 1
                shape: Plate.Star
                color: index === carousel.currentIndex ? Theme.gold : Theme.nightLine
            }
        }
    }
    GameButton {
        id: enter
        objectName: "Enter"
        x: (carousel.width - width) / 2
        y: description.y + carousel.descriptionHeight + 22
        width: 640
        height: 146
        tone: Theme.golden
        icon: interactable ? "common/coin" : "icons/lock"
    }
    Arrow { id: next; objectName: "Next"; direction: 1 }
    Arrow { id: previous; objectName: "Previous"; direction: -1 }
}
