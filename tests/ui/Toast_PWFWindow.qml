import QtQuick
import Kesharo.Ui
import Tests

SampleToast {
    messageText: frame.message

    DialogBlackShade {}
    ToastFrame { id: frame; objectName: "Toast" }
}
