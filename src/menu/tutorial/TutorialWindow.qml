import QtQuick
import Kesharo.Platform
import Kesharo.Ui
import Kesharo.Menu

TutorialDialog {
    id: dialog
    objectName: "TutorialDialog"
    context: lesson
    image: drawing
    nextButton: next
    previousButton: previous
    finishTutorialButton: finish

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Scene/Menu/Tutorial"
        closable: true
        spacing: 28

        CustomImage { id: drawing; width: parent.width; height: width * 0.8 }
        BodyText { id: lesson; objectName: "Lesson"; height: 250 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Repeater {
                model: dialog.stepCount

                Plate {
                    required property int index
                    width: 34
                    height: 34
                    shape: Plate.Star
                    color: index === dialog.currentStep ? Theme.ruby : index < dialog.currentStep ? Theme.gold : Theme.sandLine
                }
            }
        }
        ButtonRow {
            GameButton { id: previous; objectName: "Previous"; width: 386; tone: Theme.blue; key: "Dialog/Tutorial/Previous" }
            GameButton { id: next; objectName: "Next"; width: 386; key: "Dialog/Tutorial/Next" }
            GameButton { id: finish; objectName: "Finish"; width: 386; tone: Theme.golden }
        }
    }
}
