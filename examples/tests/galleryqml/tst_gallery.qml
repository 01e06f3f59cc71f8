import QtQuick
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// The gallery's window from its sources: every page reached by a click on
// the start page, and every dialog of the dialogs page opened.
TestCase {
    id: testCase

    name: "Gallery"
    visible: true
    when: windowShown

    property var gallery: null

    function findButton(item, text) {
        if (item.text === text && typeof item.toggle === "function" && item.visible) {
            return item;
        }
        for (const child of item.children) {
            const found = findButton(child, text);
            if (found) {
                return found;
            }
        }
        return null;
    }

    // The first visible item under item for which test holds.
    function findItem(item, test) {
        return TestKit.findItem(item, child => child.visible && test(child));
    }

    // The global drawer's row of the action titled text.
    function findRow(item, text) {
        return TestKit.findItem(item, child => child.tAction && child.tAction.text === text && child.visible);
    }

    function init() {
        failOnWarning(/.?/);
        // The gallery as it runs on the desktop.
        Harness.setDesktop();
        Harness.useShortDurations(1);
        const component = Qt.createComponent(Qt.resolvedUrl("../../gallery/Main.qml"));
        compare(component.status, Component.Ready, component.errorString());
        gallery = component.createObject(null);
        verify(gallery);
        tryVerify(() => gallery.active || gallery.visible);
        waitForRendering(gallery.contentItem);
    }

    function cleanup() {
        gallery.destroy();
        gallery = null;
        Harness.reset();
    }

    function open(title) {
        const start = gallery.pageStack.get(0);
        const button = findButton(start, title);
        verify(button, title);
        mouseClick(button);
        tryCompare(gallery.pageStack, "depth", 2);
        const page = gallery.pageStack.currentItem;
        compare(page.title, title);
        tryVerify(() => page.isCurrentPage);
        return page;
    }

    function test_pages_data() {
        return ["Cards", "Dialogs", "Inline messages", "Subtitle delegates", "Units", "Shadowed rectangles and images",
                "Separators and icons", "Columns"].map(title => ({ tag: title, title: title }));
    }

    // The entry's page shown as the global drawer shows it.
    function show(title) {
        const entry = gallery.pages.find(entry => entry.title === title);
        verify(entry, title);
        const page = gallery.showPage(entry);
        tryVerify(() => page.isCurrentPage);
        waitForRendering(gallery.contentItem);
        return page;
    }

    function test_pages(data) {
        const page = open(data.title);
        verify(page.width > 0 && page.height > 0);
        // Going back to the start page and on to another keeps one page on it.
        compare(gallery.pageStack.depth, 2);
    }

    function test_everyPageInTurn() {
        for (const entry of gallery.pages) {
            show(entry.title);
        }
        compare(gallery.pageStack.depth, 2);
        compare(gallery.pageStack.currentItem.title, gallery.pages[gallery.pages.length - 1].title);
    }

    function test_dialogs_data() {
        return [
            { tag: "dialog", button: "Dialog", dialog: "dialog", choice: "Nothing chosen yet" },
            { tag: "prompt", button: "Prompt", dialog: "promptDialog", choice: "Kept" },
            { tag: "menu", button: "Menu", dialog: "menuDialog", choice: "Nothing chosen yet" },
        ];
    }

    function test_dialogs(data) {
        const page = open("Dialogs");
        const dialog = page[data.dialog];
        mouseClick(findButton(page, data.button));
        tryVerify(() => dialog.opened);
        keyClick(Qt.Key_Escape);
        tryVerify(() => !dialog.visible);
        compare(page.lastChoice, data.choice);
    }

    function test_menuDialogTriggers() {
        const page = open("Dialogs");
        mouseClick(findButton(page, "Menu"));
        tryVerify(() => page.menuDialog.opened);
        const entry = findButton(page.menuDialog.contentItem, "Copy the link");
        verify(entry);
        mouseClick(entry);
        compare(page.lastChoice, "Link copied");
        tryVerify(() => !page.menuDialog.visible);
    }

    function test_messagesComeBack() {
        const page = open("Inline messages");
        // The warning's own action hides it; the page's action shows it again.
        // The message's tool bar makes its buttons asynchronously.
        tryVerify(() => findButton(page, "Clean up"));
        mouseClick(findButton(page, "Clean up"));
        tryVerify(() => !findButton(page, "Clean up"));
        mouseClick(findButton(page, "Show every message"));
        tryVerify(() => findButton(page, "Clean up"));
    }

    function test_cardAction() {
        const page = open("Cards");
        // The first card's footer holds the page's "Like" action, once the
        // toolbar has laid its buttons out.
        tryVerify(() => {
            const button = findButton(page, "Like");
            return button && button.visible && button.width > 0 && button.opacity === 1;
        });
        waitForItemPolished(findButton(page, "Like").parent);
        mouseClick(findButton(page, "Like"));
        tryCompare(page, "likes", 1);
    }

    // Every page from the global drawer, most through a sub-menu.
    function test_globalDrawer_data() {
        const pages = "Pages and forms";
        const controls = "Controls";
        const popups = "Dialogs and sheets";
        const primitives = "Primitives and layouts";
        return [
            { tag: "cards", title: "Cards" },
            { tag: "messages", title: "Inline messages" },
            { tag: "delegates", title: "Subtitle delegates" },
            { tag: "scrollable", menu: pages, title: "Scrollable page" },
            { tag: "forms", menu: pages, title: "Forms" },
            { tag: "header styles", menu: pages, title: "Header styles" },
            { tag: "about", menu: pages, title: "About Tessaryn Gallery" },
            { tag: "text fields", menu: controls, title: "Text fields" },
            { tag: "chips", menu: controls, title: "Chips" },
            { tag: "swipe list items", menu: controls, title: "Swipe list items" },
            { tag: "navigation tabs", menu: controls, title: "Navigation tabs" },
            { tag: "placeholders", menu: controls, title: "Placeholders" },
            { tag: "dialogs", menu: popups, title: "Dialogs" },
            { tag: "sheets", menu: popups, title: "Sheets" },
            { tag: "search dialog", menu: popups, title: "Search dialog" },
            { tag: "units", menu: primitives, title: "Units" },
            { tag: "shapes", menu: primitives, title: "Shadowed rectangles and images" },
            { tag: "icons", menu: primitives, title: "Separators and icons" },
            { tag: "columns", menu: primitives, title: "Columns" },
        ];
    }

    // The drawer reaches every page of the gallery.
    function test_globalDrawerReachesEveryPage() {
        const titles = test_globalDrawer_data().map(row => row.title).sort();
        compare(titles, gallery.pages.map(entry => entry.title).sort());
    }

    function test_globalDrawer(data) {
        const drawer = gallery.globalDrawer;
        drawer.open();
        tryCompare(drawer, "position", 1);
        if (data.menu) {
            tryVerify(() => findRow(drawer.contentItem, data.menu));
            mouseClick(findRow(drawer.contentItem, data.menu));
            // The sub-menu's level replaces the first one.
            tryVerify(() => !findRow(drawer.contentItem, data.menu));
        }
        tryVerify(() => findRow(drawer.contentItem, data.title));
        mouseClick(findRow(drawer.contentItem, data.title));
        tryCompare(gallery.pageStack, "depth", 2);
        compare(gallery.pageStack.currentItem.title, data.title);
        tryVerify(() => gallery.pageStack.currentItem.isCurrentPage);
        tryCompare(drawer, "position", 0);
        // Whatever the page loads late warns before the test ends.
        waitForRendering(gallery.contentItem);
    }

    // The context drawer follows the current page's actions.
    function test_contextDrawer() {
        const page = open("Dialogs");
        tryCompare(gallery.contextDrawer, "actions", page.actions);
        open("Cards");
        tryCompare(gallery.contextDrawer.actions, "length", 1);
        compare(gallery.contextDrawer.actions[0].text, "Like");
    }

    // Pulled down by touch past its top and held, the list refreshes: a new
    // message comes on top and the page stops refreshing. (The scroll view
    // lets only touch flick its content.)
    function test_pullToRefresh() {
        const page = show("Scrollable page");
        const list = page.flickable;
        compare(page.messages.count, 30);
        const x = list.width / 2;
        const touch = touchEvent(list);
        let y = 10;
        touch.press(0, list, x, y).commit();
        while (-list.verticalOvershoot < Units.gridUnit * 4 + Units.smallSpacing && y < list.height - 10) {
            y += 2;
            touch.move(0, list, x, y).commit();
        }
        tryCompare(page, "refreshing", true);
        touch.release(0, list, x, y).commit();
        tryCompare(page, "refreshing", false, 5000);
        compare(page.messages.count, 31);
        compare(page.messages.get(0).subject, "Message 31, fetched by a refresh");
    }

    // Narrowed by the page's action in its header, the form puts each
    // label above its field.
    function test_formNarrows() {
        const page = show("Forms");
        verify(page.form.wideMode);
        tryVerify(() => findButton(gallery.pageStack, "Narrow"));
        mouseClick(findButton(gallery.pageStack, "Narrow"));
        tryVerify(() => !page.form.wideMode);
        verify(page.form.width <= Units.gridUnit * 14);
        mouseClick(findButton(gallery.pageStack, "Narrow"));
        tryVerify(() => page.form.wideMode);
    }

    function test_searchField() {
        const page = show("Text fields");
        const field = findItem(page, item => item instanceof SearchField);
        mouseClick(field);
        keyClick("r");
        keyClick("e");
        keyClick("d");
        tryCompare(page, "lastSearch", "red");
    }

    // Enter goes to the first result, if there is one.
    function test_searchDialog_data() {
        return [
            { tag: "two results", typed: "ber", count: 2, choice: "Going to Berlin" },
            { tag: "none", typed: "xyz", count: 0, choice: "Nothing chosen yet" },
        ];
    }

    function test_searchDialog(data) {
        const page = show("Search dialog");
        mouseClick(findButton(page, "Search a city"));
        tryVerify(() => page.dialog.opened);
        compare(page.dialog.count, page.cities.length);
        for (const key of data.typed) {
            keyClick(key);
        }
        tryCompare(page.dialog, "count", data.count);
        keyClick(Qt.Key_Return);
        compare(page.lastChoice, data.choice);
        if (data.count === 0) {
            keyClick(Qt.Key_Escape);
        }
        tryVerify(() => !page.dialog.visible);
    }

    function test_sheets_data() {
        return [
            { tag: "text", button: "Text sheet", sheet: "textSheet", entry: "Got it", choice: "Read the notes" },
            { tag: "list", button: "List sheet", sheet: "listSheet", entry: "Blue", choice: "Picked Blue" },
        ];
    }

    function test_sheets(data) {
        const page = show("Sheets");
        const sheet = page[data.sheet];
        mouseClick(findButton(page, data.button));
        tryVerify(() => sheet.opened);
        // The sheet lays its content out once shown.
        tryVerify(() => findButton(sheet.contentItem, data.entry));
        const entry = findButton(sheet.contentItem, data.entry);
        waitForItemPolished(entry);
        mouseClick(entry);
        compare(page.lastChoice, data.choice);
        tryVerify(() => !sheet.visible);
    }

    // A tag's close button removes it; a filter toggles.
    function test_chips() {
        const page = show("Chips");
        const beach = findButton(page, "beach");
        verify(beach);
        mouseClick(findButton(beach, "Remove Tag"));
        compare(page.tags.count, 4);
        verify(!findButton(page, "beach"));
        mouseClick(findButton(page, "Videos"));
        compare(page.checkedFilters, ["Videos"]);
        mouseClick(findButton(page, "Photos"));
        mouseClick(findButton(page, "Videos"));
        compare(page.checkedFilters, ["Photos"]);
    }

    // The row's own commands sit at its end on the desktop.
    function test_swipeListItemActions() {
        const page = show("Swipe list items");
        const row = findItem(page, item => item.subject === "Lunch on Friday?");
        verify(row);
        tryVerify(() => findButton(row, "Star"));
        mouseClick(findButton(row, "Star"));
        compare(page.lastAction, "Starred: Lunch on Friday?");
        verify(page.mails.get(0).starred);
        tryVerify(() => findButton(row, "Delete"));
        mouseClick(findButton(row, "Delete"));
        compare(page.lastAction, "Deleted: Lunch on Friday?");
        compare(page.mails.count, 4);
        compare(page.mails.get(0).subject, "The quarterly figures");
    }

    function test_navigationTabs() {
        const page = show("Navigation tabs");
        const heading = findItem(page, item => item instanceof Heading);
        compare(page.tabBar.currentIndex, 0);
        compare(heading.text, "Home");
        // The bar is the page's footer, along its bottom edge.
        compare(page.footer, page.tabBar);
        compare(page.tabBar.mapToItem(page, 0, page.tabBar.height).y, page.height);
        mouseClick(findButton(page.tabBar, "Calendar"));
        compare(page.tabBar.currentIndex, 2);
        compare(heading.text, "Calendar");
    }

    function test_placeholderAction() {
        const page = show("Placeholders");
        mouseClick(findButton(page, "Write a note"));
        compare(page.notes, 1);
        compare(page.noteMessage.text, "Notes written: 1");
    }

    // Every style of the global toolbar, chosen from the page.
    function test_headerStyles_data() {
        return [
            { tag: "titles", text: "Titles", style: ApplicationHeaderStyle.Titles },
            { tag: "breadcrumb", text: "Breadcrumb", style: ApplicationHeaderStyle.Breadcrumb },
            { tag: "none", text: "None", style: ApplicationHeaderStyle.None },
            { tag: "tool bar", text: "Tool bar", style: ApplicationHeaderStyle.ToolBar },
        ];
    }

    function test_headerStyles(data) {
        const page = show("Header styles");
        const toolBar = gallery.pageStack.globalToolBar;
        compare(toolBar.style, ApplicationHeaderStyle.Auto);
        mouseClick(findButton(page, data.text));
        compare(toolBar.style, data.style);
        compare(toolBar.actualStyle, data.style);
        verify(findButton(page, data.text).checked);
        // Back to the automatic style, a tool bar on the desktop.
        mouseClick(findButton(page, "Automatic"));
        compare(toolBar.actualStyle, ApplicationHeaderStyle.ToolBar);
        waitForRendering(gallery.contentItem);
    }
}
