pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// A bar of navigation tabs as the page's footer; the page shows the
// destination of the checked tab.
Page {
    id: navigationTabsPage

    title: "Navigation tabs"

    readonly property alias tabBar: tabBar

    Heading {
        anchors.centerIn: parent
        text: tabBar.currentIndex >= 0 ? tabBar.visibleActions[tabBar.currentIndex].text : ""
    }

    footer: NavigationTabBar {
        id: tabBar

        actions: [
            Action {
                text: "Home"
                icon.name: "go-home"
                checked: true
            },
            Action {
                text: "Contacts"
                icon.name: "im-user"
            },
            Action {
                text: "Calendar"
                icon.name: "view-calendar"
            },
            Action {
                text: "Settings"
                icon.name: "settings-configure"
            }
        ]
    }
}
