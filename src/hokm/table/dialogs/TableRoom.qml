pragma Singleton
import QtQuick

// The band of the felt between the partner's name and the crown over our own seat, in canvas units from the top,
// which the table's dialogs keep to, and the width left between the side seats' name plates. The Hokm table sets them;
// without one they are those of a phone's table.
QtObject {
    property real top: 488
    property real bottom: 1158
    property real sideGap: 645
}
