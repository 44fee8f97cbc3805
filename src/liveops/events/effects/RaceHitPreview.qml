import QtQuick
import Kesharo.LiveOps

SplashShowcase {
    width: shortcut.width
    height: shortcut.height
    target: shortcut
    animator: shortcut.hit

    PlainRaceShortcut { id: shortcut }
}
