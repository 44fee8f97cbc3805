import QtQuick
import Kesharo.Ui
import Kesharo.Menu

NewsTabButton {
    id: button

    property alias icon: look.icon
    readonly property alias selected: look.selected

    TabLook { id: look }
    NewsTabExclamationMark {
        x: button.width - 44
        y: -12
        newsTabButton: button
        exclamationMark: dot

        NoticeDot { id: dot; objectName: "Badge" }
    }
}
