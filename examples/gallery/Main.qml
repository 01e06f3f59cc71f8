pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

ApplicationWindow {
    id: root

    // Title and page of every entry of the gallery.
    readonly property list<GalleryEntry> pages: [cards, dialogs, messages, delegates, units, shapes, icons, columns]

    // Shows the entry's page alone after the start page.
    function showPage(entry: GalleryEntry): Item {
        pageStack.pop(pageStack.get(0));
        return pageStack.push(entry.page);
    }

    title: "Tessaryn Gallery"
    width: 1000
    height: 700

    GalleryEntry { id: cards; title: "Cards"; page: Component { CardsPage {} } }
    GalleryEntry { id: dialogs; title: "Dialogs"; page: Component { DialogsPage {} } }
    GalleryEntry { id: messages; title: "Inline messages"; page: Component { MessagesPage {} } }
    GalleryEntry { id: delegates; title: "Subtitle delegates"; page: Component { DelegatesPage {} } }
    GalleryEntry { id: units; title: "Units"; page: Component { UnitsPage {} } }
    GalleryEntry { id: shapes; title: "Shadowed rectangles and images"; page: Component { ShapesPage {} } }
    GalleryEntry { id: icons; title: "Separators and icons"; page: Component { IconsPage {} } }
    GalleryEntry { id: columns; title: "Columns"; page: Component { ColumnsPage {} } }

    globalDrawer: GlobalDrawer {
        title: "Tessaryn Gallery"
        titleIcon: "applications-graphics"

        actions: [
            Action {
                text: cards.title
                icon.name: "view-grid"
                onTriggered: root.showPage(cards)
            },
            Action {
                text: dialogs.title
                icon.name: "dialog-messages"
                onTriggered: root.showPage(dialogs)
            },
            Action {
                text: messages.title
                icon.name: "dialog-information"
                onTriggered: root.showPage(messages)
            },
            Action {
                text: delegates.title
                icon.name: "view-list-details"
                onTriggered: root.showPage(delegates)
            },
            Action {
                text: "Primitives and layouts"
                icon.name: "draw-rectangle"

                Action {
                    text: units.title
                    onTriggered: root.showPage(units)
                }
                Action {
                    text: shapes.title
                    onTriggered: root.showPage(shapes)
                }
                Action {
                    text: icons.title
                    onTriggered: root.showPage(icons)
                }
                Action {
                    text: columns.title
                    onTriggered: root.showPage(columns)
                }
            }
        ]
    }

    // The current page's actions.
    contextDrawer: ContextDrawer {
        actions: (root.pageStack.currentItem as Page)?.actions ?? []
    }

    pageStack.initialPage: StartPage {
        entries: root.pages
        onEntryChosen: entry => root.showPage(entry)
        onNotificationRequested: root.showPassiveNotification("Saved the gallery's settings", "short", "Undo",
                                                              () => root.showPassiveNotification("Put the settings back"))
    }

    Component.onCompleted: showPassiveNotification("Welcome to the gallery", "long")
}
