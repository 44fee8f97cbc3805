import QtQuick
import Kesharo.Ui
import Kesharo.Menu

SettingDialog {
    id: dialog
    objectName: "Setting"
    languageSection: language

    DialogBlackShade {}
    DialogFrame {
        titleKey: "Scene/Menu/Setting"
        closable: true
        spacing: 28

        SettingRow {
            objectName: "Sound"
            key: "Dialog/Setting/SFX"
            icon: checked ? "icons/sound" : "icons/sound_off"
            checked: dialog.soundOn
            onToggled: dialog.SoundToggle()
        }
        SettingRow {
            objectName: "Music"
            key: "Dialog/Setting/Music"
            icon: checked ? "icons/music" : "icons/music_off"
            checked: dialog.musicOn
            onToggled: dialog.MusicToggle()
        }
        SettingRow {
            id: language
            objectName: "Language"
            key: "Dialog/Setting/Language"
            icon: "icons/globe"
            onKey: "Dialog/Setting/Persian"
            offKey: "Dialog/Setting/English"
            offTone: Theme.teal
            // It names languages, not a state: English and Persian stand in the same places in either language.
            keepsOrder: true
            checked: dialog.persianChosen
            onToggled: dialog.LanguageToggle()
        }
        Divider { anchors.horizontalCenter: parent.horizontalCenter }
        ButtonRow { GameButton { objectName: "Accept"; key: "Accept"; onClicked: dialog.ChangeLanguage() } }
    }
}
