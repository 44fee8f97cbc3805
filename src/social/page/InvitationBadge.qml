import QtQuick
import Kesharo.Social
import Kesharo.Ui

InvitationExclamationMark {
    exclamationMark: dot

    NoticeDot { id: dot; objectName: "Badge" }
}
