import QtQuick
import Kesharo.Shop
import Kesharo.Ui

FirstTimeOfferDialog {
    id: dialog
    objectName: "FirstTimeOffer"
    disableBack: false
    confirmButton: frame.button

    DialogBlackShade {}
    PromotionFrame { id: frame; icons: dialog.icons; titleKey: "Dialog/FirstTimeOffer/Title"; messageKey: "Dialog/FirstTimeOffer/Message" }
}
