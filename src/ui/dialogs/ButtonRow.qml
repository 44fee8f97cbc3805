import QtQuick
import Kesharo.Ui

// Buttons side by side, centred in their parent. The first one comes first in reading order.
Row {
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    spacing: Theme.gap
    LayoutMirroring.enabled: Theme.rtl
}
