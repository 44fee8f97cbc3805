import QtQuick
import Kesharo.Ui

// A wrapped paragraph in ink, for ivory panels. It takes its parent's width and is as tall as its lines.
CustomText {
    width: parent ? parent.width : 0
    wrap: true
    bold: false
    size: Theme.textBody
    color: Theme.ink
}
