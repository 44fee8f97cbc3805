import QtQuick
import Kesharo.Ui

// Mirrors a layout in the language whose direction it was not arranged for.
Item {
    id: rect

    default property alias content: inside.data
    property bool isBaseArrangementRTL: true
    // Mirrors its own anchors within its parent, and with `flipHorizontalBase` its looks too.
    property bool symmetryBaseTransform
    property bool flipHorizontalBase
    // Mirrors the anchors and rows of all that it holds, and with `flipHorizontalChild` their looks too.
    property bool symmetryChildren
    property bool flipHorizontalChild
    readonly property bool opposite: Theme.rtl !== isBaseArrangementRTL

    LayoutMirroring.enabled: opposite && symmetryBaseTransform
    transform: Scale {
        origin.x: rect.width / 2
        xScale: rect.opposite && rect.symmetryBaseTransform && rect.flipHorizontalBase ? -1 : 1
    }

    // Flipping the whole both moves and flips every child, so it replaces the mirroring of their anchors.
    readonly property Item inside: Item {
        id: inside

        parent: rect
        anchors.fill: parent
        LayoutMirroring.enabled: rect.opposite && rect.symmetryChildren && !rect.flipHorizontalChild
        LayoutMirroring.childrenInherit: true
        transform: Scale {
            origin.x: rect.width / 2
            xScale: rect.opposite && rect.symmetryChildren && rect.flipHorizontalChild ? -1 : 1
        }
    }
}
