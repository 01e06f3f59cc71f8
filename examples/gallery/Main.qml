pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, conversions and
// calls it cannot type.
// qmllint disable compiler

ApplicationWindow {
    id: root

    // Title and page of every entry of the gallery, and those the start
    // page lists.
    readonly property list<GalleryEntry> pages: [cards, dialogs, messages, delegates, units, shapes, icons, columns,
        refreshing, forms, textFields, sheets, search, chips, swipeList, navigationTabs, placeholders, headerStyles,
        about]
    readonly property list<GalleryEntry> startPages: [cards, dialogs, messages, delegates, units, shapes, icons, columns]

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
    GalleryEntry { id: refreshing; title: "Scrollable page"; page: Component { RefreshingPage {} } }
    GalleryEntry { id: forms; title: "Forms"; page: Component { FormsPage {} } }
    GalleryEntry { id: textFields; title: "Text fields"; page: Component { TextFieldsPage {} } }
    GalleryEntry { id: sheets; title: "Sheets"; page: Component { SheetsPage {} } }
    GalleryEntry { id: search; title: "Search dialog"; page: Component { SearchPage {} } }
    GalleryEntry { id: chips; title: "Chips"; page: Component { ChipsPage {} } }
    GalleryEntry { id: swipeList; title: "Swipe list items"; page: Component { SwipeListPage {} } }
    GalleryEntry { id: navigationTabs; title: "Navigation tabs"; page: Component { NavigationTabsPage {} } }
    GalleryEntry { id: placeholders; title: "Placeholders"; page: Component { PlaceholdersPage {} } }
    GalleryEntry {
        id: headerStyles
        title: "Header styles"
        page: Component { HeaderStylesPage { pageRow: root.pageStack } }
    }
    GalleryEntry { id: about; title: "About Tessaryn Gallery"; page: Component { GalleryAboutPage {} } }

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
                text: "Pages and forms"
                icon.name: "document-properties"

                Action { text: refreshing.title; onTriggered: root.showPage(refreshing) }
                Action { text: forms.title; onTriggered: root.showPage(forms) }
                Action { text: headerStyles.title; onTriggered: root.showPage(headerStyles) }
                Action { text: about.title; onTriggered: root.showPage(about) }
            },
            Action {
                text: "Controls"
                icon.name: "preferences-desktop"

                Action { text: textFields.title; onTriggered: root.showPage(textFields) }
                Action { text: chips.title; onTriggered: root.showPage(chips) }
                Action { text: swipeList.title; onTriggered: root.showPage(swipeList) }
                Action { text: navigationTabs.title; onTriggered: root.showPage(navigationTabs) }
                Action { text: placeholders.title; onTriggered: root.showPage(placeholders) }
            },
            Action {
                text: "Dialogs and sheets"
                icon.name: "dialog-messages"

                Action { text: dialogs.title; onTriggered: root.showPage(dialogs) }
                Action { text: sheets.title; onTriggered: root.showPage(sheets) }
                Action { text: search.title; onTriggered: root.showPage(search) }
            },
            Action {
                text: "Primitives and layouts"
                icon.name: "draw-rectangle"

                Action { text: units.title; onTriggered: root.showPage(units) }
                Action { text: shapes.title; onTriggered: root.showPage(shapes) }
                Action { text: icons.title; onTriggered: root.showPage(icons) }
                Action { text: columns.title; onTriggered: root.showPage(columns) }
            }
        ]
    }

    // The current page's actions.
    contextDrawer: ContextDrawer {
        actions: (root.pageStack.currentItem as Page)?.actions ?? []
    }

    pageStack.initialPage: StartPage {
        entries: root.startPages
        onEntryChosen: entry => root.showPage(entry)
        onNotificationRequested: root.showPassiveNotification("Saved the gallery's settings", "short", "Undo",
                                                              () => root.showPassiveNotification("Put the settings back"))
    }

    Component.onCompleted: showPassiveNotification("Welcome to the gallery", "long")
}
