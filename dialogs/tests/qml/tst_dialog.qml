import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.dialogs as Dialogs
import org.vyx.tessaryn.testsupport

// The test window stands in for an application shell: dialogs declared
// in it move to its overlay.
OverlayShellTestCase {
    id: testCase
    name: "Dialog"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Tessaryn.Action {
        id: visibleAction
        text: "Visible"
    }
    Tessaryn.Action {
        id: hiddenAction
        text: "Hidden"
        visible: false
    }
    QQC2.Action {
        id: plainAction
        text: "Plain"
    }

    Component {
        id: footerItemComponent
        QQC2.Label {
            text: "Footer item"
        }
    }

    Component {
        id: sizedComponent
        Dialogs.Dialog {
            property alias box: box
            title: "Sizes"
            focus: true
            Rectangle {
                id: box
                implicitWidth: 300
                implicitHeight: 100
                color: "steelblue"
            }
        }
    }

    // Content without an implicit width: its size must follow preferredWidth.
    Component {
        id: plainItemComponent
        Dialogs.Dialog {
            title: "Plain item"
            Item {
                implicitHeight: 100
            }
        }
    }

    Component {
        id: listComponent
        Dialogs.Dialog {
            property alias list: list
            title: "List"
            focus: true
            ListView {
                id: list
                implicitHeight: 300
                model: 50
                delegate: QQC2.ItemDelegate {
                    required property int index
                    width: ListView.view.width
                    height: 30
                    text: "Row " + index
                }
            }
        }
    }

    // A derived dialog with a header and content item of its own keeps the footer.
    Component {
        id: replacedComponent
        Dialogs.Dialog {
            focus: true
            standardButtons: QQC2.Dialog.Ok
            header: Rectangle {
                implicitHeight: 20
                color: "red"
            }
            contentItem: Rectangle {
                implicitWidth: 200
                implicitHeight: 100
                color: "green"
            }
        }
    }

    SignalSpy {
        id: acceptedSpy
        signalName: "accepted"
    }
    SignalSpy {
        id: rejectedSpy
        signalName: "rejected"
    }
    SignalSpy {
        id: appliedSpy
        signalName: "applied"
    }
    SignalSpy {
        id: discardedSpy
        signalName: "discarded"
    }
    SignalSpy {
        id: helpSpy
        signalName: "helpRequested"
    }
    SignalSpy {
        id: resetSpy
        signalName: "reset"
    }
    SignalSpy {
        id: triggeredSpy
        target: visibleAction
        signalName: "triggered"
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations();
        Harness.setTabletMode(false);
    }

    function cleanup() {
        for (const spy of [acceptedSpy, rejectedSpy, appliedSpy, discardedSpy, helpSpy, resetSpy, triggeredSpy]) {
            spy.clear();
        }
        Harness.reset();
    }

    function createDialog(component, properties) {
        const dialog = createTemporaryObject(component, testCase, properties ?? {});
        verify(dialog);
        return dialog;
    }

    function openDialog(dialog) {
        dialog.open();
        tryCompare(dialog, "opened", true);
        // Laid out before anything is clicked or measured.
        verify(waitForPolish(dialog.contentItem.Window.window));
    }

    function headerSeparator(dialog) {
        return dialog.header.background.children[0];
    }
    function footerSeparator(dialog) {
        return dialog.footer.background.children[0];
    }
    function buttonBox(dialog) {
        return dialog.footer.contentItem.children[1];
    }
    function heading(dialog) {
        return dialog.header.contentItem.children[0];
    }
    function closeButton(dialog) {
        return dialog.header.contentItem.children[1];
    }

    function test_placement() {
        const dialog = createDialog(sizedComponent);
        compare(dialog.parent, QQC2.Overlay.overlay);
        compare(dialog.z, 300);
        compare(dialog.absoluteMaximumWidth, 784);
        compare(dialog.absoluteMaximumHeight, 584);
        compare(dialog.leftPadding, 1);
        compare(dialog.rightPadding, 1);
        compare(dialog.topPadding, 0);
        compare(dialog.bottomPadding, 0);
        openDialog(dialog);
        compare(dialog.x, Math.round((800 - dialog.width) / 2));
        compare(dialog.y, Math.round((600 - dialog.height) / 2));
    }

    function test_withoutParent() {
        const dialog = createDialog(sizedComponent);
        dialog.parent = null;
        compare(dialog.absoluteMaximumWidth, Infinity);
        compare(dialog.absoluteMaximumHeight, Infinity);
        compare(dialog.x, 0);
        compare(dialog.y, 0);
        compare(dialog.implicitWidth, 302);
    }

    function test_sizes_data() {
        return [
            { tag: "tall content with buttons", height: 1000, buttons: QQC2.Dialog.Ok, scrolls: true, footerSeparator: true },
            { tag: "tall content, buffer mode", height: 1000, buttons: QQC2.Dialog.NoButton, scrolls: true, footerSeparator: false },
            { tag: "short content", height: 100, buttons: QQC2.Dialog.Ok, scrolls: false, footerSeparator: false },
            { tag: "short content, buffer mode", height: 100, buttons: QQC2.Dialog.NoButton, scrolls: false, footerSeparator: false },
        ];
    }

    function test_sizes(data) {
        const dialog = createDialog(sizedComponent, { standardButtons: data.buttons });
        dialog.box.implicitHeight = data.height;
        openDialog(dialog);
        const view = dialog.contentItem;
        compare(dialog.width, 300 + view.leftPadding + view.rightPadding + 2);
        if (data.scrolls) {
            compare(dialog.height, 584);
            verify(view.contentHeight > view.height);
        } else {
            compare(dialog.height, dialog.header.height + 100 + view.topPadding + view.bottomPadding + dialog.footer.height);
            compare(view.contentHeight, view.height);
        }
        compare(headerSeparator(dialog).visible, data.scrolls);
        compare(footerSeparator(dialog).visible, data.footerSeparator);
        compare(dialog.box.width, 300);
    }

    function test_preferredSize() {
        const dialog = createDialog(sizedComponent, { preferredWidth: 500, preferredHeight: 400 });
        openDialog(dialog);
        const view = dialog.contentItem;
        compare(view.width, 500);
        compare(dialog.width, 502);
        compare(dialog.box.width, 500 - view.leftPadding - view.rightPadding);
        compare(dialog.height, 400);
        compare(view.height, 400 - dialog.header.height - dialog.footer.height);
        compare(headerSeparator(dialog).visible, false);
    }

    // The content destroyed while shown: the dialog keeps header and footer.
    function test_contentDestroyed() {
        const dialog = createDialog(sizedComponent, { standardButtons: QQC2.Dialog.Ok });
        openDialog(dialog);
        dialog.box.destroy();
        tryCompare(dialog, "width", 2);
        compare(dialog.height, dialog.header.height + dialog.footer.height);
        verify(dialog.standardButton(QQC2.Dialog.Ok));
    }

    function test_maximumSize() {
        const dialog = createDialog(sizedComponent, { maximumWidth: 200, maximumHeight: 150 });
        dialog.box.implicitHeight = 1000;
        openDialog(dialog);
        compare(dialog.width, 200);
        compare(dialog.box.width, 198);
        compare(dialog.height, 150);
        verify(headerSeparator(dialog).visible);
    }

    // Careless sizes: not a number counts as not set, and the content never
    // gets a negative size.
    function test_carelessSizes_data() {
        return [
            { tag: "preferred NaN", properties: { preferredWidth: NaN, preferredHeight: NaN }, width: 302, contentHeight: 100 },
            { tag: "maximum NaN", properties: { maximumWidth: NaN, maximumHeight: NaN }, width: 302, contentHeight: 100 },
            { tag: "preferred huge", properties: { preferredWidth: 1e9, preferredHeight: 1e9 }, width: 784, contentHeight: -1 },
            { tag: "maximum negative", properties: { maximumWidth: -100, maximumHeight: -100 }, width: 2, contentHeight: 0 },
        ];
    }

    function test_carelessSizes(data) {
        const dialog = createDialog(sizedComponent, data.properties);
        openDialog(dialog);
        compare(dialog.width, data.width);
        const view = dialog.contentItem;
        if (data.contentHeight >= 0) {
            compare(view.height, data.contentHeight);
        } else {
            compare(dialog.height, 584);
        }
        compare(dialog.height, dialog.header.height + view.height + dialog.footer.height);
    }

    // The flickable's own size follows the dialog's: it is no size hint.
    function test_widthWithoutImplicitSize_data() {
        return [
            { tag: "plain item", component: plainItemComponent },
            { tag: "list view", component: listComponent },
        ];
    }

    function test_widthWithoutImplicitSize(data) {
        const dialog = createDialog(data.component, { preferredWidth: 500 });
        openDialog(dialog);
        compare(dialog.width, 502);
        dialog.preferredWidth = 300;
        compare(dialog.width, 302);
        dialog.preferredWidth = 600;
        compare(dialog.width, 602);
    }

    function test_listViewScrolls() {
        const dialog = createDialog(listComponent, { preferredWidth: 300 });
        openDialog(dialog);
        const list = dialog.list;
        compare(dialog.contentItem.contentItem, list);
        verify(list.clip);
        compare(list.height, 300);
        // Drag the scroll bar all the way down.
        const bar = dialog.contentItem.children.find(child => child instanceof QQC2.ScrollBar && child.orientation === Qt.Vertical);
        verify(bar);
        verify(bar.visible);
        mouseDrag(bar, bar.width / 2, 5, 0, bar.height);
        tryVerify(() => list.atYEnd);
        const last = list.itemAtIndex(49);
        verify(last);
        const bottom = last.mapToItem(list, 0, last.height).y;
        verify(bottom <= list.height + 0.5, "last row ends at " + bottom);
        verify(bottom > list.height - last.height);
    }

    function test_footer_data() {
        return [
            { tag: "nothing", bufferMode: true, buttons: 0 },
            { tag: "standard buttons", standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel, bufferMode: false, buttons: 2 },
            { tag: "visible action", actions: [visibleAction], bufferMode: false, buttons: 1 },
            { tag: "hidden action", actions: [hiddenAction], bufferMode: true, buttons: 0 },
            { tag: "null entry", actions: [null, visibleAction], bufferMode: false, buttons: 2 },
            { tag: "plain action", actions: [plainAction, hiddenAction], bufferMode: false, buttons: 1 },
            { tag: "leading component", leading: footerItemComponent, bufferMode: false, buttons: 0 },
            { tag: "trailing component", trailing: footerItemComponent, bufferMode: false, buttons: 0 },
        ];
    }

    function test_footer(data) {
        const dialog = createDialog(sizedComponent, {
            standardButtons: data.standardButtons ?? QQC2.Dialog.NoButton,
            customFooterActions: data.actions ?? [],
            footerLeadingComponent: data.leading ?? null,
            footerTrailingComponent: data.trailing ?? null,
        });
        openDialog(dialog);
        const footer = dialog.footer;
        compare(footer.bufferMode, data.bufferMode);
        compare(buttonBox(dialog).count, data.buttons);
        compare(buttonBox(dialog).visible, data.buttons > 0);
        if (data.bufferMode) {
            compare(footer.height, 2);
            compare(footer.padding, 0);
        } else {
            compare(footer.padding, 8);
            verify(footer.height > 16);
        }
        compare(footerSeparator(dialog).visible, false);

        for (const action of data.actions ?? []) {
            const button = dialog.customFooterButton(action);
            if (!action || action === hiddenAction) {
                compare(button, null);
            } else {
                verify(button);
                compare(button.text, action.text);
                compare(button.action, action);
            }
        }
        compare(dialog.customFooterButton(null), null);
        compare(dialog.customFooterButton(hiddenAction), null);

        const ok = dialog.standardButton(QQC2.Dialog.Ok);
        compare(ok !== null, (data.standardButtons ?? 0) !== 0);
        compare(dialog.standardButton(QQC2.Dialog.Save), null);

        const loaded = data.leading ? footer.contentItem.children[0] : data.trailing ? footer.contentItem.children[2] : null;
        if (loaded) {
            verify(loaded.item);
            verify(loaded.item.visible);
            compare(loaded.item.text, "Footer item");
        }
    }

    function test_hiddenActionChanges() {
        const action = Qt.createQmlObject("import org.vyx.tessaryn; Action { text: 'Later' }", testCase);
        const dialog = createDialog(sizedComponent, { customFooterActions: [action] });
        openDialog(dialog);
        verify(dialog.customFooterButton(action));
        action.visible = false;
        compare(dialog.customFooterButton(action), null);
        compare(dialog.footer.height, 2);
        action.visible = true;
        verify(dialog.customFooterButton(action));
        // A destroyed action leaves a null entry behind, which stays.
        action.destroy();
        wait(0);
        compare(dialog.customFooterButton(null), null);
        dialog.close();
        tryCompare(dialog, "visible", false);
    }

    function test_flatFooterButtons() {
        const dialog = createDialog(sizedComponent, { customFooterActions: [visibleAction] });
        compare(dialog.customFooterButton(visibleAction).flat, false);
        dialog.flatFooterButtons = true;
        compare(dialog.customFooterButton(visibleAction).flat, true);
    }

    // A replaced footer: a button box asks that box, anything else gives null.
    function test_standardButtonOfOtherFooters() {
        const dialog = createDialog(sizedComponent);
        const ownBox = buttonBox(dialog);
        dialog.footer = Qt.createQmlObject("import QtQuick.Controls; DialogButtonBox {}", dialog);
        dialog.standardButtons = QQC2.Dialog.Save;
        const save = dialog.standardButton(QQC2.Dialog.Save);
        verify(save);
        compare(save, dialog.footer.standardButton(QQC2.Dialog.Save));
        verify(save !== ownBox.standardButton(QQC2.Dialog.Save));
        dialog.footer = Qt.createQmlObject("import QtQuick; Item {}", dialog);
        compare(dialog.standardButton(QQC2.Dialog.Save), null);
    }

    function test_closing_data() {
        return [
            { tag: "Escape", key: Qt.Key_Escape, spy: rejectedSpy, closes: true },
            { tag: "close button", click: d => closeButton(d), spy: rejectedSpy, closes: true },
            { tag: "Ok", click: d => d.standardButton(QQC2.Dialog.Ok), spy: acceptedSpy, closes: true },
            { tag: "Cancel", click: d => d.standardButton(QQC2.Dialog.Cancel), spy: rejectedSpy, closes: true },
            { tag: "Apply", click: d => d.standardButton(QQC2.Dialog.Apply), spy: appliedSpy, closes: false },
            { tag: "Discard", click: d => d.standardButton(QQC2.Dialog.Discard), spy: discardedSpy, closes: false },
            { tag: "Help", click: d => d.standardButton(QQC2.Dialog.Help), spy: helpSpy, closes: false },
            { tag: "Reset", click: d => d.standardButton(QQC2.Dialog.Reset), spy: resetSpy, closes: false },
            { tag: "custom action", click: d => d.customFooterButton(visibleAction), spy: triggeredSpy, closes: false },
            { tag: "press outside", outside: true, spy: rejectedSpy, closes: true },
        ];
    }

    function test_closing(data) {
        const dialog = createDialog(sizedComponent, {
            standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel | QQC2.Dialog.Apply | QQC2.Dialog.Discard
                             | QQC2.Dialog.Help | QQC2.Dialog.Reset,
            customFooterActions: [visibleAction],
        });
        const spies = [acceptedSpy, rejectedSpy, appliedSpy, discardedSpy, helpSpy, resetSpy];
        for (const spy of spies) {
            spy.target = dialog;
        }
        openDialog(dialog);
        if (data.key) {
            keyClick(data.key);
        } else if (data.outside) {
            mouseClick(testCase, 2, 2);
        } else {
            const target = data.click(dialog);
            verify(target);
            verify(target.visible);
            mouseClick(target);
        }
        compare(data.spy.count, 1);
        for (const spy of spies) {
            if (spy !== data.spy) {
                compare(spy.count, 0, spy.signalName);
            }
        }
        compare(dialog.opened, !data.closes);
        if (data.closes) {
            tryCompare(dialog, "visible", false);
        } else {
            wait(20);
            verify(dialog.opened);
        }
    }

    function test_noCloseButton() {
        const dialog = createDialog(sizedComponent, { showCloseButton: false });
        rejectedSpy.target = dialog;
        openDialog(dialog);
        verify(!closeButton(dialog).visible);
        keyClick(Qt.Key_Escape);
        compare(rejectedSpy.count, 1);
        tryCompare(dialog, "visible", false);
    }

    function test_closeButton() {
        const dialog = createDialog(sizedComponent);
        openDialog(dialog);
        const button = closeButton(dialog);
        compare(button.text, "Close");
        compare(button.display, QQC2.AbstractButton.IconOnly);
        compare(button.icon.name, "window-close-symbolic");
        mouseMove(button);
        tryCompare(button.icon, "name", "window-close");
        mouseMove(dialog.contentItem);
        tryCompare(button.icon, "name", "window-close-symbolic");
    }

    function test_title() {
        const dialog = createDialog(sizedComponent);
        openDialog(dialog);
        const titled = dialog.header.height;
        dialog.title = "";
        compare(heading(dialog).text, " ");
        compare(dialog.header.height, titled);

        // Elided on the right; the whole title shows on hover.
        dialog.title = "A title much longer than the header has room for, ".repeat(4);
        verify(heading(dialog).truncated);
        compare(dialog.width, 302);
        const toolTip = QQC2.ToolTip.toolTip;
        mouseMove(heading(dialog), 10, heading(dialog).height / 2);
        tryCompare(toolTip, "visible", true);
        compare(toolTip.text, dialog.title);
    }

    function test_shortTitleHasNoToolTip() {
        const dialog = createDialog(sizedComponent);
        openDialog(dialog);
        verify(!heading(dialog).truncated);
        mouseMove(heading(dialog), 10, heading(dialog).height / 2);
        wait(50);
        verify(!QQC2.ToolTip.toolTip.visible);
    }

    function test_footerDisabledWhileEntering() {
        Harness.setUnits({ longDuration: 2000 });
        const dialog = createDialog(sizedComponent, { standardButtons: QQC2.Dialog.Ok });
        acceptedSpy.target = dialog;
        dialog.open();
        verify(!dialog.opened);
        const ok = dialog.standardButton(QQC2.Dialog.Ok);
        verify(!ok.enabled);
        mouseClick(ok);
        compare(acceptedSpy.count, 0);
        verify(dialog.visible);
        verify(dialog.opacity < 1);
        verify(dialog.y > Math.round((600 - dialog.height) / 2));
        Harness.setUnits({ longDuration: 1 });
    }

    function test_replacedHeaderAndContent() {
        const dialog = createDialog(replacedComponent);
        acceptedSpy.target = dialog;
        openDialog(dialog);
        compare(dialog.width, 202);
        compare(dialog.height, 20 + 100 + dialog.footer.height);
        mouseClick(dialog.standardButton(QQC2.Dialog.Ok));
        compare(acceptedSpy.count, 1);
        tryCompare(dialog, "visible", false);
        openDialog(dialog);
        dialog.close();
        tryCompare(dialog, "visible", false);
    }
}
