import QtQuick
import Kesharo.Platform
import Kesharo.Ui

// The desktop's stand-in for a rewarded video: a slide show of the cities.
DeviceSheet {
    id: card

    readonly property var slides: ["persepolis", "kashan", "yazd", "tabriz", "shiraz", "isfahan"]

    objectName: "AdCard"
    anchors.fill: parent

    Backdrop {}
    Column {
        anchors.centerIn: parent
        // The picture takes what a tall screen has to spare, as far as the screen's width allows.
        width: Math.max(860, Math.min(card.height - 1000, card.width - 2 * Theme.margin))
        spacing: Theme.gapLarge + Math.max(0, card.height - 1920) / 8

        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; key: "Sandbox/Ad/Title"; tone: Theme.blue }
        Picture { width: parent.width; height: width; source: "rooms/" + card.slides[card.secondsLeft % card.slides.length] }
        BodyText { height: 130; key: card.secondsLeft > 0 ? "Sandbox/Ad/Watching" : "Sandbox/Ad/Watched"; size: 46; color: Theme.ivory }
        Item {
            width: parent.width
            height: 170

            StarBadge { anchors.centerIn: parent; width: 170; visible: card.secondsLeft > 0; text: card.secondsLeft }
            GameButton {
                objectName: "Collect"
                anchors.centerIn: parent
                visible: card.secondsLeft === 0
                tone: Theme.golden
                icon: "common/coin"
                key: "Claim"
                onClicked: card.accept()
            }
        }
    }
    CloseMark {
        objectName: "CloseAd"
        x: Theme.rtl ? Theme.margin - reach : card.width - width - Theme.margin + reach
        y: Theme.margin - reach
        onClicked: card.dismiss()
    }
}
