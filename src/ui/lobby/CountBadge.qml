import QtQuick
import Kesharo.Ui

NumericExclamationMark {
    implicitWidth: dot.width
    implicitHeight: dot.height
    exclamationMark: dot
    countText: dot.label

    NoticeDot { id: dot; visible: false }
}
