pragma Singleton
import QtQuick

// The band of the felt between the partner's name and the crown over our own seat, in canvas units from the top,
// which the table's dialogs keep to. The Hokm table sets it; without one it is that of a phone's table.
QtObject {
    property real top: 488
    property real bottom: 1158
}
