import QtQuick
import Kesharo.Ui
import Kesharo.Menu

NewsOverlayPage {
    objectName: "NewsOverlay"

    OverlayFrame {
        // The ribbon names the tab that is open.
        ribbon.objectName: "Title"
        titleKey: inboxTab.selected ? "Page/News/Inbox" : "Scene/Menu/News"

        TabRow {
            NewsListButton { objectName: "NewsTab"; number: 0; newsType: NewsType.News; key: "Scene/Menu/News"; icon: "icons/news" }
            NewsListButton { id: inboxTab; objectName: "InboxTab"; number: 1; newsType: NewsType.Inbox; key: "Page/News/Inbox"; icon: "icons/mail" }
        }
        NewsList { newsType: NewsType.News; emptyKey: "Page/News/NoNews"; emptyIcon: "icons/news" }
        NewsList { newsType: NewsType.Inbox; emptyKey: "Page/News/NoMessages"; emptyIcon: "icons/mail" }
    }
}
