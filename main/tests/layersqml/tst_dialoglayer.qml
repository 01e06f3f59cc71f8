import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// Pages shown as a window, a dialog or a layer.
TestCase {
    id: testCase

    name: "DialogLayer"
    when: windowShown
    visible: true
    width: 400
    height: 300

    readonly property url layerPageUrl: Qt.resolvedUrl("data/LayerPage.qml")
    readonly property url brokenPageUrl: Qt.resolvedUrl("data/BrokenPage.qml")
    // Held typed, so that it turns null once the window is gone.
    property Window heldWindow: null
    property Item heldPage: null

    Component {
        id: rowComponent

        PageRow {
            anchors.fill: parent
            columnView.scrollDuration: 0
        }
    }

    Component {
        id: layerPageComponent

        Page {
            globalToolBarStyle: ApplicationHeaderStyle.None
            titleDelegate: Component {
                Item {
                    implicitHeight: 30
                }
            }
        }
    }

    Component {
        id: holderComponent

        Item {}
    }

    // A Controls window with a row of its own, as on a phone.
    Component {
        id: mobileWindowComponent

        QQC2.ApplicationWindow {
            readonly property PageRow row: pageRow
            readonly property Item overlayItem: QQC2.Overlay.overlay

            height: 600
            visible: true

            PageRow {
                id: pageRow

                anchors.fill: parent
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.setUnits({ gridUnit: 18 });
        Harness.useShortDurations(1);
        heldWindow = null;
        heldPage = null;
    }

    function cleanup() {
        Harness.reset();
    }

    function makeRow() {
        const row = createTemporaryObject(rowComponent, testCase);
        verify(row);
        return row;
    }

    function makeMobileWindow(width) {
        Harness.setMobile(true);
        const window = createTemporaryObject(mobileWindowComponent, testCase, { width: width });
        verify(window);
        tryVerify(() => window.row.width === width);
        return window;
    }

    // The defaults fill in only the keys the caller's object lacks, and the
    // object gains them.
    function test_desktopWindow_data() {
        return [
            { tag: "defaults", windowProperties: undefined, width: 900 },
            { tag: "a width of its own", windowProperties: { width: 300 }, width: 300 },
        ];
    }

    function test_desktopWindow(data) {
        Harness.setDesktop();
        const row = makeRow();
        const page = data.windowProperties
            ? row.pushDialogLayer(layerPageUrl, {}, data.windowProperties)
            : row.pushDialogLayer(layerPageUrl);
        verify(page);
        const window = page.Window.window;
        verify(window);
        heldWindow = window;
        verify(window !== testCase.Window.window);
        verify(window.visible);
        compare(window.width, data.width);
        compare(window.height, 540);
        compare(window.minimumWidth, 360);
        compare(window.minimumHeight, 270);
        compare(window.modality, Qt.WindowModal);
        compare(window.flags, Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint);
        compare(window.pageStack.depth, 1);
        compare(window.pageStack.currentItem, page);
        compare(row.depth, 0);
        if (data.windowProperties) {
            compare(data.windowProperties.width, 300);
            compare(data.windowProperties.height, 540);
            compare(data.windowProperties.minimumWidth, 360);
            compare(data.windowProperties.minimumHeight, 270);
            compare(data.windowProperties.modality, Qt.WindowModal);
        }

        page.closeDialog();
        verify(!window.visible);
        // Closed, the window and the page it made are released.
        tryVerify(() => heldWindow === null);
    }

    function test_escapeClosesTheWindow() {
        Harness.setDesktop();
        const row = makeRow();
        const page = row.pushDialogLayer(layerPageComponent);
        const window = page.Window.window;
        heldWindow = window;
        window.requestActivate();
        tryVerify(() => window.active);
        page.forceActiveFocus();
        // The window's focus may follow its activation a moment later.
        tryVerify(() => page.activeFocus);
        keyClick(Qt.Key_Escape);
        tryVerify(() => heldWindow === null);
    }

    // closeDialog() can be neither replaced nor removed.
    function test_closeDialogStays() {
        Harness.setDesktop();
        const row = makeRow();
        const page = row.pushDialogLayer(layerPageComponent);
        const closeDialog = page.closeDialog;
        verify(typeof closeDialog === "function");
        verify(!delete page.closeDialog);
        let threw = false;
        try {
            page.closeDialog = () => {};
        } catch (error) {
            threw = true;
        }
        verify(threw);
        compare(page.closeDialog, closeDialog);
        page.closeDialog();
        heldWindow = page.Window.window;
        tryVerify(() => heldWindow === null);
    }

    // A page of the application goes back where it was once its window
    // closes, and is refused a second time before anything is made.
    function test_applicationPageShownTwice() {
        Harness.setDesktop();
        const row = makeRow();
        const holder = createTemporaryObject(holderComponent, testCase);
        const page = createTemporaryObject(layerPageComponent, holder);
        const shown = row.pushDialogLayer(page);
        compare(shown, page);
        verify(page.Window.window !== testCase.Window.window);
        heldWindow = page.Window.window;
        page.closeDialog();
        tryVerify(() => heldWindow === null);
        verify(page);
        compare(page.parent, holder);

        ignoreWarning("Page pushed as a dialog or layer does not conform to the rules. Please check the documentation.");
        compare(row.pushDialogLayer(page), null);
        compare(page.parent, holder);
        // Escape on the page, back at home, closes nothing.
        page.closeDialog();
        compare(page.parent, holder);
    }

    // A row that goes first hands the application's page back, and its
    // closeDialog() then does nothing.
    function test_rowDestroyed_data() {
        return [
            { tag: "a window", mobile: false },
            { tag: "a layer", mobile: true },
        ];
    }

    function test_rowDestroyed(data) {
        Harness.setMobile(data.mobile);
        const row = createTemporaryObject(rowComponent, testCase);
        const holder = createTemporaryObject(holderComponent, testCase);
        const page = createTemporaryObject(layerPageComponent, holder);
        compare(row.pushDialogLayer(page), page);
        verify(page.parent !== holder);
        row.destroy();
        tryCompare(page, "parent", holder);
        page.closeDialog();
        page.forceActiveFocus();
        keyClick(Qt.Key_Escape);
        compare(page.parent, holder);
    }

    function test_invalidArguments_data() {
        return [
            { tag: "null", page: null },
            { tag: "a number", page: 3 },
            { tag: "an array", page: [] },
            { tag: "properties that are no object", page: "file:///nowhere.qml", properties: 3 },
        ];
    }

    function test_invalidArguments(data) {
        Harness.setDesktop();
        const row = makeRow();
        ignoreWarning("Page pushed as a dialog or layer does not conform to the rules. Please check the documentation.");
        compare(row.pushDialogLayer(data.page, data.properties), null);
        compare(row.layers.depth, 1);
    }

    // The window made for a page that cannot be made goes before the error
    // does.
    function test_brokenPageLeavesNoWindow() {
        Harness.setDesktop();
        const row = makeRow();
        const marker = createTemporaryObject(holderComponent, testCase);
        let message = "";
        try {
            row.pushDialogLayer(brokenPageUrl, {}, { header: marker });
        } catch (error) {
            message = error.message;
        }
        verify(message.startsWith("Error while loading page: "), message);
        tryVerify(() => marker.Window.window === null);
    }

    // Narrow mobile windows, and rows outside a Controls window, get a
    // layer, which closeDialog() and Escape pop.
    function test_mobileLayer_data() {
        return [
            { tag: "40 grid units", width: 720 },
            { tag: "outside a Controls window" },
        ];
    }

    function test_mobileLayer(data) {
        Harness.setMobile(true);
        const row = data.width ? makeMobileWindow(data.width).row : makeRow();
        const page = row.pushDialogLayer(layerPageUrl, { title: "Settings" });
        verify(page);
        compare(page.title, "Settings");
        compare(row.layers.depth, 2);
        compare(row.layers.currentItem, page);
        page.closeDialog();
        compare(row.layers.depth, 1);

        const second = row.pushDialogLayer(layerPageComponent);
        tryVerify(() => !row.layers.busy);
        const window = second.Window.window;
        window.requestActivate();
        tryVerify(() => window.active);
        second.forceActiveFocus();
        verify(second.activeFocus);
        keyClick(Qt.Key_Escape);
        compare(row.layers.depth, 1);
    }

    // A layer's closeDialog() no longer pops once the layer went by other
    // means.
    function test_mobileLayerPoppedElsewhere() {
        Harness.setMobile(true);
        const row = makeRow();
        const holder = createTemporaryObject(holderComponent, testCase);
        const page = createTemporaryObject(layerPageComponent, holder);
        row.pushDialogLayer(page);
        row.layers.pop();
        tryCompare(page, "parent", holder);
        row.layers.push(layerPageComponent);
        page.closeDialog();
        compare(row.layers.depth, 2);
    }

    // Wide mobile windows show the page as a dialog inset on every side.
    function test_mobileDialog() {
        const window = makeMobileWindow(738);
        const page = window.row.pushDialogLayer(layerPageComponent, { title: "First" });
        verify(page);
        compare(window.row.layers.depth, 1);
        // The dialog's popup item is among the overlay's children.
        const popupItem = Array.from(window.overlayItem.children).find(child => child.contentItem === page.parent);
        verify(popupItem);
        const dialog = popupItem.parent === window.overlayItem ? popupItem : null;
        verify(dialog);
        compare(dialog.x, 45);
        compare(dialog.y, 45);
        compare(dialog.width, 738 - 90);
        compare(dialog.height, 600 - 90);
        compare(dialog.title, "First");
        page.title = "Second";
        compare(dialog.title, "Second");
        const children = window.overlayItem.children.length;
        heldPage = page;
        page.closeDialog();
        // Closed, the dialog goes with the page it made.
        tryVerify(() => window.overlayItem.children.length < children);
        tryVerify(() => heldPage === null);
    }

    function test_brokenPageLeavesNoDialog() {
        const window = makeMobileWindow(738);
        const children = window.overlayItem.children.length;
        let message = "";
        try {
            window.row.pushDialogLayer(brokenPageUrl);
        } catch (error) {
            message = error.message;
        }
        verify(message.startsWith("Error while loading page: "), message);
        tryCompare(window.overlayItem.children, "length", children);
    }

    function test_rowAsMobileDialog_data() {
        return [
            { tag: "ToolBar", style: ApplicationHeaderStyle.ToolBar, expected: ApplicationHeaderStyle.None },
            { tag: "Auto", style: ApplicationHeaderStyle.Auto, expected: ApplicationHeaderStyle.Auto },
        ];
    }

    function test_rowAsMobileDialog(data) {
        const window = makeMobileWindow(738);
        const holder = createTemporaryObject(holderComponent, testCase);
        const shown = createTemporaryObject(rowComponent, holder);
        shown.globalToolBar.style = data.style;
        const result = window.row.pushDialogLayer(shown);
        compare(result, shown);
        verify(shown.parent !== holder);
        compare(shown.globalToolBar.style, data.expected);
        shown.closeDialog();
        // The application's page goes back where it was.
        tryCompare(shown, "parent", holder);
    }

    // A page of the application without a parent is still the
    // application's once it comes back: alive, home at no parent, and for
    // the application to destroy.
    function test_applicationPageWithoutParent_data() {
        return [
            { tag: "a window", mobile: false },
            { tag: "a layer", mobile: true },
            { tag: "a dialog", mobile: true, width: 738 },
        ];
    }

    function test_applicationPageWithoutParent(data) {
        Harness.setMobile(data.mobile);
        const row = data.width ? makeMobileWindow(data.width).row : makeRow();
        const page = layerPageComponent.createObject(null);
        heldPage = page;
        compare(row.pushDialogLayer(page), page);
        verify(page.parent);
        heldWindow = data.mobile ? null : page.Window.window;
        page.closeDialog();
        tryVerify(() => heldWindow === null && !row.layers.busy && page.parent === null);
        // Past the deletion of whatever the dialog made.
        wait(0);
        verify(heldPage === page);
        compare(row.layers.depth, 1);
        page.destroy();
        tryVerify(() => heldPage === null);
    }

    // A window that goes with its row and the dialog over it hands the
    // application's page back at once.
    function test_windowWithDialogDestroyed() {
        const window = makeMobileWindow(738);
        const holder = createTemporaryObject(holderComponent, testCase);
        const page = createTemporaryObject(layerPageComponent, holder);
        compare(window.row.pushDialogLayer(page), page);
        verify(page.parent !== holder);
        window.destroy();
        wait(0);
        compare(page.parent, holder);
        page.closeDialog();
        compare(page.parent, holder);
    }
}
