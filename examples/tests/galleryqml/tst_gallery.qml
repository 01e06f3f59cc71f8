import QtQuick
import QtTest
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

    // The global drawer's row of the action titled text.
    function findRow(item, text) {
        for (const child of item.children) {
            if (child.tAction && child.tAction.text === text && child.visible) {
                return child;
            }
            const found = findRow(child, text);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function init() {
        failOnWarning(/.?/);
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

    function test_pages(data) {
        const page = open(data.title);
        verify(page.width > 0 && page.height > 0);
        // Going back to the start page and on to another keeps one page on it.
        compare(gallery.pageStack.depth, 2);
    }

    function test_everyPageInTurn() {
        for (const entry of gallery.pages) {
            open(entry.title);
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

    // Every page from the global drawer, the last four through its sub-menu.
    function test_globalDrawer_data() {
        const menu = "Primitives and layouts";
        return [
            { tag: "cards", title: "Cards" },
            { tag: "dialogs", title: "Dialogs" },
            { tag: "messages", title: "Inline messages" },
            { tag: "delegates", title: "Subtitle delegates" },
            { tag: "units", menu: menu, title: "Units" },
            { tag: "shapes", menu: menu, title: "Shadowed rectangles and images" },
            { tag: "icons", menu: menu, title: "Separators and icons" },
            { tag: "columns", menu: menu, title: "Columns" },
        ];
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
        tryCompare(drawer, "position", 0);
    }

    // The context drawer follows the current page's actions.
    function test_contextDrawer() {
        const page = open("Dialogs");
        tryCompare(gallery.contextDrawer, "actions", page.actions);
        open("Cards");
        tryCompare(gallery.contextDrawer.actions, "length", 1);
        compare(gallery.contextDrawer.actions[0].text, "Like");
    }
}
