pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

ApplicationWindow {
    id: root

    // Title and page of every entry of the gallery.
    readonly property list<QtObject> pages: [
        GalleryEntry { title: "Cards"; page: Component { CardsPage {} } },
        GalleryEntry { title: "Dialogs"; page: Component { DialogsPage {} } },
        GalleryEntry { title: "Inline messages"; page: Component { MessagesPage {} } },
        GalleryEntry { title: "Subtitle delegates"; page: Component { DelegatesPage {} } },
        GalleryEntry { title: "Units"; page: Component { UnitsPage {} } },
        GalleryEntry { title: "Shadowed rectangles and images"; page: Component { ShapesPage {} } },
        GalleryEntry { title: "Separators and icons"; page: Component { IconsPage {} } },
        GalleryEntry { title: "Columns"; page: Component { ColumnsPage {} } }
    ]

    // Shows the entry's page alone after the start page.
    function showPage(entry: GalleryEntry): Item {
        pageStack.pop(pageStack.get(0));
        return pageStack.push(entry.page);
    }

    title: "Tessaryn Gallery"
    width: 1000
    height: 700

    pageStack.initialPage: StartPage {
        entries: root.pages
        onEntryChosen: entry => root.showPage(entry)
        onNotificationRequested: root.showPassiveNotification("Saved the gallery's settings", "short", "Undo",
                                                              () => root.showPassiveNotification("Put the settings back"))
    }

    Component.onCompleted: showPassiveNotification("Welcome to the gallery", "long")
}
