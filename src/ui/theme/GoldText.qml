import QtQuick
import Kesharo.Ui

// A heading or a large amount in shining gold, for dark grounds.
CustomText {
    size: Theme.textTitle
    color: "#FFF3C4"
    bottomColor: "#F0AE30"
    outlineColor: "#4A2A06"
    shadowColor: "#70020414"
}
