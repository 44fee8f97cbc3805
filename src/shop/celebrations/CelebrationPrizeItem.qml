import QtQuick
import Kesharo.Ui

// One prize of a celebration: its currency and its amount.
Pill {
    objectName: "Prize"
    width: 340
    height: 112
    borderWidth: 5
    borderColor: Theme.goldLight
    borderBottomColor: Theme.goldDeep
}
