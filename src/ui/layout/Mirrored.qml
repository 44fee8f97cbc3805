import QtQuick
import Kesharo.Ui

// Holds a layout that is written left to right, and mirrors its anchors and rows for Persian.
LanguageBaseRect {
    isBaseArrangementRTL: false
    symmetryChildren: true
}
