import QtQuick
import Kesharo.Shop
import Kesharo.Social
import Kesharo.Ui
import Kesharo.Menu

MainMenuInstaller {
    anchors.fill: parent
    pagesManager: pages
    mainMenuHeader: header
    homePage: home
    splashManager: splashes
    touchBlock: blocker

    Backdrop {}

    SafeArea {
        PagesManager {
            id: pages
            anchors.fill: parent
            overlayParent: overlays
            mainMenuFooter: footer
            headerBackButton: header.backButton
            headerSettingsButton: header.settingsButton
            settingBurgerPopup: settingsMenu

            Item {
                anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top }

                NoruzDecor { anchors.fill: parent; opacity: home.visible ? 1 : 0 }
                PageSlot { anchors.fill: parent; page: Pages.Shop; source: "ShopPageView" }
                HomePageView { id: home }
                PageSlot { anchors.fill: parent; page: Pages.PlayWithFriends; source: "PwfPageView" }
            }

            // The navigator makes each overlay in here when it is first opened.
            Item {
                id: overlays
                anchors { left: parent.left; right: parent.right }
                anchors.top: header.opacity > 0 ? header.bottom : parent.top
                anchors.bottom: footer.visible ? footer.top : parent.bottom
                // Over the footer an overlay also keeps clear of the chosen tab's arch and its shadow.
                anchors.bottomMargin: footer.visible ? footer.archRise + Theme.gapSmall : 0
            }

            MenuHeader { id: header; onSettingsClicked: settingsMenu.Open() }
            MenuFooter { id: footer }
            SettingsMenu { id: settingsMenu; below: header.height }
        }
    }

    SplashManager { id: splashes }
    TouchBlockLayer { id: blocker }
    MainMenuManager {}
    InvitationAnnouncer { pagesManager: pages }
}
