pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// A bar of navigation tabs along the page's bottom; the page shows the
// destination of the checked tab.
Page {
    id: navigationTabsPage

    title: "Navigation tabs"

    readonly property alias tabBar: tabBar

    Heading {
        anchors.centerIn: parent
        text: tabBar.currentIndex >= 0 ? tabBar.visibleActions[tabBar.currentIndex].text : ""
    }

    NavigationTabBar {
        id: tabBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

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
