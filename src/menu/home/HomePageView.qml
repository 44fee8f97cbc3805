import QtQuick
import Kesharo.LiveOps
import Kesharo.Platform
import Kesharo.Shop
import Kesharo.Ui
import Kesharo.Menu

HomePage {
    id: page
    objectName: "HomePage"
    carouselParent: swipes
    swipeArea: swipes
    modeSelectorRoot: modes
    onlinePlayButton: online
    singlePlayButton: single
    landingShortcutsRoot: shortcuts
    sideButtonsParent: events
    leaderboardButton: leaderboard
    xpBar: progress

    // Over the shortcuts, which the gift's prizes open onto.
    XpBarView { id: progress; anchors.horizontalCenter: parent.horizontalCenter; y: 30; z: 2 }

    // Buttons of 170 x 196 with a ShortcutFace. The row shrinks when they are many.
    Row {
        id: shortcuts
        objectName: "Shortcuts"
        anchors { horizontalCenter: parent.horizontalCenter; top: progress.bottom; topMargin: 12 }
        height: 196
        z: 1
        spacing: 14
        // The first shortcut stands at the reading start, as the XP bar above begins there.
        LayoutMirroring.enabled: Theme.rtl
        scale: Math.min(1, (page.width - 40) / Math.max(1, width))
        // The room kept at the row's end that nothing took once the events are known, with the gap before it.
        readonly property real spareRoom: {
            if (!page.shortcutsSettled) return 0
            const kept = (events.width > 0 ? events.width + spacing : 0) + (cupPlace.width > 0 ? cupPlace.width + spacing : 0)
            const taken = (events.implicitWidth > 0 ? events.implicitWidth + spacing : 0) + (bucket.visible ? cupPlace.width + spacing : 0)
            return Math.max(0, kept - taken)
        }
        // The row gives the spare room back by gliding to its centre; the end where the room lies follows reading.
        transform: Translate {
            objectName: "ShortcutsGlide"
            // The translation is applied outside the row's scale, so it is scaled here.
            x: (Theme.rtl ? -1 : 1) * shortcuts.spareRoom * shortcuts.scale / 2
            Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
        }

        DailyRewardShortcut {}
        WheelShortcut {}
        OpenOverlayPageButton {
            objectName: "FreeCoinsButton"
            width: 170
            height: 196
            type: Overlays.FreeCoin
            key: "Page/Shop/CoinTab/FreeCoin"

            ShortcutFace { tone: Theme.emerald; icon: "shop/gift" }
        }
        LeaderboardTabButton {
            id: leaderboard
            objectName: "LeaderboardButton"
            width: 170
            height: 196
            key: "Page/Home/Leaderboard"

            ShortcutFace { tone: Theme.blue; icon: "common/crown" }
        }
        VideoShortcut {}
        // The cup's place, kept while the sign-in's bucket says that it shows.
        Item {
            id: cupPlace
            objectName: "CupPlace"
            // A row lays out no item of no width, so an empty place takes no gap either.
            width: page.bucketRoom || bucket.visible ? 170 : 0
            height: 196

            BucketShortcut { id: bucket }
        }
        // The events' buttons, which come once the events are known, fade in where room was kept for them.
        Row {
            id: events
            objectName: "EventButtons"

            readonly property real room: page.eventButtonRoom * (170 + spacing) - spacing

            width: Math.max(implicitWidth, room)
            height: room > 0 ? 196 : implicitHeight
            spacing: shortcuts.spacing
            LayoutMirroring.enabled: Theme.rtl
            opacity: page.shortcutsSettled ? 1 : 0
            enabled: page.shortcutsSettled
            Behavior on opacity { NumberAnimation { duration: 180 } }
        }
    }

    PointerArea {
        id: swipes
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 66 }
        anchors.top: shortcuts.visible ? shortcuts.bottom : progress.bottom
        draggable: true
        watchesChildren: true
    }

    Column {
        id: modes
        objectName: "ModeSelector"
        // On a tall screen most of the height goes to the cards, in whole steps of their pictures' taller arches; what
        // the steps leave is shared alike by the gaps above, between and under the cards. A phone's and a tablet's
        // height leaves nothing beyond the phone's own gaps.
        readonly property real grown: 1.06
        // A step of the arches on the cards' pictures, which are 440 wide.
        readonly property real archStep: 57 * 440 / 600
        readonly property real spare: Math.max(0, (swipes.height - 52) / grown - 1040)
        readonly property int archSteps: Math.min(6, Math.floor(spare * 0.85 / (2 * archStep)))
        readonly property real cardsHeight: 2 * (500 + archSteps * archStep) + 40
        // The part of each gap, in the screen's units, beyond the phone's.
        readonly property real gapGrowth: Math.max(0, swipes.height - grown * cardsHeight - 40) / 3

        anchors.centerIn: swipes
        spacing: 40 + gapGrowth / grown
        scale: Math.min(grown, (swipes.height - 20) / Math.max(1, height))

        ModeCard {
            id: online
            objectName: "OnlinePlay"
            key: "Page/Home/OnlinePlay"
            hintKey: "Page/Home/OnlinePlayHint"
            picture: "rooms/isfahan"
            tone: Theme.emerald
            faces: [3, 8, 14, 21]
            archSteps: modes.archSteps
        }
        ModeCard {
            id: single
            objectName: "SinglePlay"
            key: "Page/Home/SinglePlay"
            hintKey: "Page/Home/SinglePlayHint"
            picture: "rooms/teahouse"
            tone: Theme.red
            faces: [0]
            archSteps: modes.archSteps
        }
    }
}
