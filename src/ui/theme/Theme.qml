pragma Singleton
import QtQuick
import Kesharo.Localization

// The game's colours, type sizes and measures, in canvas units.
QtObject {
    readonly property bool rtl: Language.rtl

    readonly property color night: "#1C2F7A"
    readonly property color nightLight: "#3049A8"
    readonly property color nightDeep: "#0B1440"
    readonly property color nightLine: "#4760BE"
    readonly property color turquoise: "#22C4BE"
    readonly property color turquoiseLight: "#9BF0E8"
    readonly property color turquoiseDeep: "#0C7F83"
    readonly property color gold: "#F2C14E"
    readonly property color goldLight: "#FFE9A3"
    readonly property color goldDeep: "#B97C1B"
    readonly property color ruby: "#B02A40"
    readonly property color rubyLight: "#FF8792"
    readonly property color rubyDeep: "#6E1226"
    readonly property color ivory: "#FFF8E7"
    readonly property color sand: "#F1E1B9"
    readonly property color sandLine: "#D9BF85"
    readonly property color green: "#4CD98A"
    // Text on ivory, and its quieter form.
    readonly property color ink: "#1B1F3B"
    readonly property color inkSoft: "#5C5F7C"
    // Quiet text on night blue.
    readonly property color mist: "#B4C0F0"

    readonly property int textHuge: 96
    readonly property int textTitle: 60
    readonly property int textLarge: 50
    readonly property int textBody: 42
    readonly property int textSmall: 34
    readonly property int textTiny: 28

    readonly property int radiusSmall: 20
    readonly property int radius: 34
    readonly property int radiusLarge: 56
    readonly property int gapSmall: 16
    readonly property int gap: 32
    readonly property int gapLarge: 56
    readonly property int margin: 48
    readonly property int touch: 120
    readonly property int buttonHeight: 132
    readonly property int rowHeight: 160
    readonly property int dialogWidth: 940

    // The colourings that buttons, badges, ribbons, rows and panels choose from.
    readonly property var teal: ({ top: "#35DAD0", bottom: "#0E9196", lip: "#075659", rim: "#A8F5EC", text: "#FFFFFF", outline: "#08666B" })
    readonly property var golden: ({ top: "#FFE28A", bottom: "#EBA62B", lip: "#94590F", rim: "#FFF3C4", text: "#3B2405", outline: "transparent" })
    readonly property var red: ({ top: "#D8435A", bottom: "#8E1B32", lip: "#520C1B", rim: "#F59AA5", text: "#FFF8E7", outline: "#5E0F20" })
    readonly property var blue: ({ top: "#3550B5", bottom: "#1A2B73", lip: "#0A1238", rim: "#6C84DE", text: "#FFF8E7", outline: "#101C52" })
    readonly property var dark: ({ top: "#182868", bottom: "#0D1747", lip: "#060B28", rim: "#34499E", text: "#FFF8E7", outline: "transparent" })
    readonly property var emerald: ({ top: "#14908E", bottom: "#09505A", lip: "#05323A", rim: "#3CC7C0", text: "#FFF8E7", outline: "#063E46" })
    readonly property var light: ({ top: "#FFFEF9", bottom: "#F6E8C6", lip: "#C4A868", rim: "#E2CB96", text: "#1B1F3B", outline: "transparent" })
    readonly property var muted: ({ top: "#A9AFC6", bottom: "#7B829F", lip: "#4D5370", rim: "#C9CDDD", text: "#F1F2F8", outline: "#5F6584" })
}
