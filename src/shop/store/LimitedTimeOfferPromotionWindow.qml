import QtQuick
import Kesharo.Shop
import Kesharo.Ui

LimitedTimePromotionDialog {
    id: dialog
    objectName: "LimitedTimeOffer"
    disableBack: false
    confirmButton: frame.button

    DialogBlackShade {}
    PromotionFrame { id: frame; icons: dialog.icons; titleKey: "Dialog/LimitedTimeOffer/Title"; messageKey: "Dialog/LimitedTimeOffer/Message" }
}
