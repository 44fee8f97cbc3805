import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Menu

RateUsDialog {
    id: dialog
    objectName: "RateUs"
    stars: [first, second, third, fourth, fifth]

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Dialog/RateUs/Title"
        closable: true

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 240; height: 240; source: "common/app_icon" }
        BodyText { size: 46; key: "Dialog/RateUs/Message" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            RatingStar { id: first; objectName: "Star1" }
            RatingStar { id: second; objectName: "Star2" }
            RatingStar { id: third; objectName: "Star3" }
            RatingStar { id: fourth; objectName: "Star4" }
            RatingStar { id: fifth; objectName: "Star5" }
        }
        ButtonRow {
            GameButton { objectName: "Submit"; width: 386; key: "Submit"; interactable: dialog.starsCount > 0; onClicked: dialog.SubmitClicked() }
            GameButton { objectName: "Never"; width: 386; tone: Theme.blue; key: "Dialog/RateUs/Never"; onClicked: dialog.NeverClicked() }
        }
    }
}
