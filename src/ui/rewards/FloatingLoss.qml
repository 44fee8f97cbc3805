import QtQuick
import Kesharo.Ui

DecreaseTextViewModel {
    width: 300
    height: 80
    size: Theme.textTitle
    color: Theme.rubyLight
    outlineColor: Theme.rubyDeep
}
