import QtQuick
import Kesharo.Ui
import Kesharo.Menu

GetUserFeedbackDialog {
    id: dialog
    objectName: "Feedback"
    disableBack: false
    inputField: input

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/UserFeedback/Title"
        closable: true

        BodyText { size: 46; key: "Dialog/UserFeedback/Message" }
        InputBox {
            id: input
            objectName: "Text"
            width: parent.width
            lineType: CustomInputField.MultiLineNewline
            characterLimit: 1000
            selectAllOnFocus: false
            restoreOriginalTextOnEscape: false
            textSize: 40
            placeholderKey: "Dialog/UserFeedback/Placeholder"
        }
        ButtonRow {
            GameButton { objectName: "Confirm"; key: "Submit"; interactable: input.text !== ""; onClicked: dialog.ConfirmButtonClicked() }
        }
    }
}
