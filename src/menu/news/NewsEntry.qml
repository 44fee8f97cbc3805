import QtQuick
import Kesharo.Ui
import Kesharo.Menu

NewsItem {
    component Action: ButtonBehaviourView { width: 400; height: 116 }

    objectName: "NewsEntry"
    width: parent.width
    height: content.height + 84
    titleText: title
    dateText: date.label
    bodyText: body
    exclamationMark: dot
    buttonBehaviourViews: [first, second]

    ListRow {
        anchors.fill: parent
        tone: Theme.light

        Column {
            id: content
            x: 44
            y: 36
            width: parent.width - 88
            spacing: 18

            Item {
                width: parent.width
                height: 76

                CustomText {
                    id: title
                    anchors { left: parent.left; right: date.left; rightMargin: 20 }
                    height: parent.height
                    align: CustomText.Leading
                    overflowMode: CustomText.Ellipsis
                    size: 48
                    color: Theme.ruby
                }
                Pill { id: date; objectName: "Date"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 240; height: 60 }
            }
            Rectangle { width: parent.width; height: 3; color: Theme.sandLine }
            BodyText { id: body; align: CustomText.Begin; size: 40 }
            ButtonRow {
                Action { id: first; objectName: "FirstButton"; ButtonFace {} }
                Action { id: second; objectName: "SecondButton"; ButtonFace { tone: Theme.blue } }
            }
        }
        NoticeDot { id: dot; objectName: "Badge"; anchors { left: parent.left; top: parent.top; topMargin: -14 } }
    }
}
