import QtQuick
import Kesharo.Platform
import Kesharo.Ui

LoadingObject {
    id: dots

    component Dot: Plate {
        width: height
        shape: Plate.Star
        color: Theme.gold
        bottomColor: Theme.goldDeep
    }

    implicitWidth: height * 3.8
    implicitHeight: 48
    loadingObjects: [first, second, third]

    Row {
        spacing: dots.height * 0.4
        LayoutMirroring.enabled: Theme.rtl

        Dot { id: first; height: dots.height }
        Dot { id: second; height: dots.height }
        Dot { id: third; height: dots.height }
    }
}
