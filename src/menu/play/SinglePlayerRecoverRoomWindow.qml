import QtQuick
import Kesharo.Ui
import Kesharo.Menu

RecoverRoomWindow { singlePlayer: true }
