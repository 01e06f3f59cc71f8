import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "OverlaySheet"
    width: 800
    height: 600
    visible: true
    when: windowShown

    // The sheets' parent: a part of the window, so that presses outside it
    // can be told from presses outside the sheet.
    Item {
        id: sheetParent
        x: 100
        width: 400
        height: 600
    }

    Component {
        id: plainSheet
        Tessaryn.OverlaySheet {
            title: "Sheet"
            property alias content: content
            Rectangle {
                id: content
                implicitWidth: 300
                implicitHeight: 200
                color: "steelblue"
            }
        }
    }

    Component {
        id: tallSheet
        Tessaryn.OverlaySheet {
            title: "Tall"
            Rectangle {
                implicitWidth: 300
                implicitHeight: 900
                color: "steelblue"
            }
        }
    }

    Component {
        id: emptySheet
        Tessaryn.OverlaySheet {}
    }

    Component {
        id: controlsSheet
        Tessaryn.OverlaySheet {
            title: "Controls"
            property alias button: button
            property alias slider: slider
            Column {
                spacing: 10
                QQC2.Button {
                    id: button
                    text: "Press"
                }
                QQC2.Slider {
                    id: slider
                    width: 280
                }
            }
        }
    }

    Component {
        id: bareListSheet
        Tessaryn.OverlaySheet {
            property alias list: list
            property alias count: list.model
            ListView {
                id: list
                delegate: QQC2.ItemDelegate {
                    required property int index
                    width: ListView.view.width
                    text: "Row " + index
                }
            }
        }
    }

    Component {
        id: listSheet
        Tessaryn.OverlaySheet {
            property alias list: list
            ListView {
                id: list
                implicitWidth: 250
                implicitHeight: 300
                model: 100
                delegate: QQC2.ItemDelegate {
                    required property int index
                    width: ListView.view.width
                    text: "Row " + index
                }
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations(1);
        Harness.setStartDragDistance(10);
    }

    function cleanup() {
        Harness.reset();
    }

    // The item the popup draws in, which carries the sheet's translation.
    function popupItem(sheet) {
        return sheet.contentItem.parent;
    }

    function translation(sheet) {
        return popupItem(sheet).transform[0].y;
    }

    // item itself or the first item below it for which predicate is true.
    function findItem(item, predicate) {
        return predicate(item) ? item : TestKit.findItem(item, predicate);
    }

    function scrollView(sheet) {
        return findItem(sheet.contentItem, item => item instanceof QQC2.ScrollView);
    }

    function closeIcon(sheet) {
        return findItem(sheet.contentItem, item => item instanceof Tessaryn.Icon
            && String(item.source).startsWith("window-close"));
    }

    function headerRow(sheet) {
        return sheet.header ? sheet.header.parent.parent : findItem(sheet.contentItem, item => item instanceof Tessaryn.ShadowedRectangle);
    }

    function openSheet(component, properties) {
        const sheet = createTemporaryObject(component, sheetParent, properties || {});
        verify(sheet);
        sheet.open();
        tryVerify(() => sheet.opened);
        return sheet;
    }

    function test_defaults() {
        const sheet = createTemporaryObject(plainSheet, sheetParent);
        compare(sheet.showCloseButton, false);
        compare(sheet.modal, false);
        compare(sheet.dim, true);
        compare(sheet.closePolicy, T.Popup.CloseOnEscape);
        compare(sheet.z, 200);
        compare(sheet.leftInset, -1);
        compare(sheet.bottomInset, -1);
        verify(sheet.header instanceof Tessaryn.Heading);
        compare(sheet.header.level, 2);
        compare(sheet.header.text, "Sheet");
        compare(sheet.footer, null);
    }

    function test_touchDrag_data() {
        return [
            { tag: "up 90", distance: -90, open: true },
            { tag: "up 91", distance: -91, open: false },
            { tag: "down 90", distance: 90, open: true },
            { tag: "down 91", distance: 91, open: false },
        ];
    }

    function test_touchDrag(data) {
        const sheet = openSheet(plainSheet);
        const start = popupItem(sheet).mapToItem(null, 0, 0).y;
        const from = sheet.content.mapToItem(testCase, 100, 100);
        const touch = touchEvent(testCase);
        touch.press(0, testCase, from.x, from.y).commit();
        // 5 px stays within the drag distance of 10, 15 crosses it.
        const sign = Math.sign(data.distance);
        const moves = [5, 15, 30, 45, 60, 75, Math.abs(data.distance)];
        for (const move of moves) {
            touch.move(0, testCase, from.x, from.y + sign * move).commit();
            wait(20);
        }
        // The move that crosses the drag distance does not move the sheet;
        // each later one moves it by its own step.
        tryCompare(popupItem(sheet).transform[0], "y", data.distance - sign * 15);
        touch.release(0, testCase, from.x, from.y + data.distance).commit();
        if (data.open) {
            tryCompare(sheet, "visible", true);
            tryCompare(popupItem(sheet).transform[0], "y", 0);
            compare(popupItem(sheet).mapToItem(null, 0, 0).y, start);
        } else {
            tryCompare(sheet, "visible", false);
            // It leaves the way it was dragged.
            verify(translation(sheet) * Math.sign(data.distance) > 90);
        }
    }

    // A mouse never drags the sheet, and takes nothing from its content.
    function test_mouse() {
        const sheet = openSheet(controlsSheet);
        const start = popupItem(sheet).mapToItem(null, 0, 0).y;

        // On an empty part of the content, far enough to close by touch.
        const free = sheet.contentItem.mapToItem(testCase, sheet.width - 10, sheet.height - 10);
        mousePress(testCase, free.x, free.y);
        for (let step = 1; step <= 10; ++step) {
            mouseMove(testCase, free.x, free.y - step * 15);
        }
        compare(translation(sheet), 0);
        mouseRelease(testCase, free.x, free.y - 150);
        verify(sheet.visible);
        compare(popupItem(sheet).mapToItem(null, 0, 0).y, start);

        // A click that jitters by 2 px is still a click.
        const clickedSpy = signalSpy.createObject(testCase, { target: sheet.button, signalName: "clicked" });
        mousePress(sheet.button, 10, 10);
        mouseMove(sheet.button, 11, 12);
        mouseMove(sheet.button, 12, 10);
        mouseRelease(sheet.button, 12, 10);
        compare(clickedSpy.count, 1);

        // A slider takes the mouse's drag.
        sheet.slider.value = 0;
        mouseDrag(sheet.slider, 5, sheet.slider.height / 2, sheet.slider.width / 2, 0);
        verify(sheet.slider.value > 0.3);
        verify(sheet.visible);
        compare(translation(sheet), 0);
    }

    // Touch taps on the content's controls still reach them.
    function test_touchTap() {
        const sheet = openSheet(controlsSheet);
        const clickedSpy = signalSpy.createObject(testCase, { target: sheet.button, signalName: "clicked" });
        const centre = sheet.button.mapToItem(testCase, 10, 10);
        const touch = touchEvent(testCase);
        touch.press(0, testCase, centre.x, centre.y).commit();
        touch.move(0, testCase, centre.x + 2, centre.y + 2).commit();
        wait(20);
        touch.release(0, testCase, centre.x + 2, centre.y + 2).commit();
        tryCompare(clickedSpy, "count", 1);
        verify(sheet.visible);
    }

    // A press and release outside the sheet close it only as a click:
    // apart by less than the drag distance (Manhattan).
    function test_clickOutside_data() {
        return [
            { tag: "click", dx: 0, dy: 0, closes: true },
            { tag: "9 apart", dx: 4, dy: 5, closes: true },
            { tag: "10 apart", dx: 5, dy: 5, closes: false },
            { tag: "10 apart vertically", dx: 0, dy: 10, closes: false },
            { tag: "long drag", dx: 0, dy: 200, closes: false },
            { tag: "on the sheet", onSheet: true, dx: 0, dy: 0, closes: false },
        ];
    }

    function test_clickOutside(data) {
        const sheet = openSheet(plainSheet);
        const point = data.onSheet ? sheet.contentItem.mapToItem(testCase, sheet.width - 10, sheet.height - 10)
                                   : sheetParent.mapToItem(testCase, 20, 20);
        mousePress(testCase, point.x, point.y);
        if (data.dx !== 0 || data.dy !== 0) {
            mouseMove(testCase, point.x + data.dx / 2, point.y + data.dy / 2);
            mouseMove(testCase, point.x + data.dx, point.y + data.dy);
        }
        mouseRelease(testCase, point.x + data.dx, point.y + data.dy);
        if (data.closes) {
            tryCompare(sheet, "visible", false);
        } else {
            wait(20);
            verify(sheet.visible);
        }
    }

    // Presses beyond the visual parent reach what lies there.
    function test_pressBesideParent() {
        const sheet = openSheet(plainSheet);
        const spy = signalSpy.createObject(testCase, { target: besideArea, signalName: "clicked" });
        mouseClick(besideArea);
        compare(spy.count, 1);
        verify(sheet.visible);
    }

    // Outside an application shell a sheet without a parent stays so, with
    // nothing to show on.
    function test_noParent() {
        const sheet = createTemporaryObject(plainSheet, null);
        wait(20);
        compare(sheet.parent, null);
        compare(sheet.x, 0);
        compare(sheet.y, 0);
        compare(sheet.implicitWidth, 0);
        verify(sheet.implicitHeight > 200);
    }

    function test_escape() {
        const sheet = openSheet(plainSheet);
        verify(sheet.activeFocus);
        keyClick(Qt.Key_Escape);
        tryCompare(sheet, "visible", false);
    }

    function test_closeIcon() {
        const sheet = openSheet(plainSheet, { showCloseButton: true });
        const icon = closeIcon(sheet);
        verify(icon);
        verify(icon.visible);
        compare(icon.width, 22);
        compare(icon.height, 22);
        compare(icon.source, "window-close-symbolic");
        verify(!icon.active);
        mouseMove(icon, icon.width / 2, icon.height / 2);
        tryCompare(icon, "source", "window-close");
        verify(icon.active);
        mouseMove(testCase, 700, 500);
        tryCompare(icon, "source", "window-close-symbolic");
        mouseClick(icon);
        tryCompare(sheet, "visible", false);
    }

    // The icon stands centred in a low header and 8 px below the top of a
    // tall one; the header's paddings make room for it at the trailing end.
    function test_closeIconPlacement() {
        const sheet = openSheet(plainSheet, { showCloseButton: true });
        const icon = closeIcon(sheet);
        const row = icon.parent;
        verify(row.height <= 38);
        compare(icon.y, (row.height - icon.height) / 2);
        compare(icon.x, row.width - 8 - icon.width);

        const tall = tallHeader.createObject(testCase);
        sheet.header = tall;
        tryCompare(row, "height", 60 + 8 + 8);
        compare(icon.y, 8);
        compare(icon.height, 22);
        tall.implicitHeight = 10;
        tryVerify(() => row.height <= 38);
        compare(icon.y, (row.height - icon.height) / 2);
        compare(icon.height, 22);
        tall.destroy();
    }

    function test_mirroredPaddings_data() {
        return [
            { tag: "left to right", direction: Qt.LeftToRight, left: 8, right: 22 + 4 },
            { tag: "right to left", direction: Qt.RightToLeft, left: 22 + 4, right: 8 },
        ];
    }

    function test_mirroredPaddings(data) {
        const overlay = T.Overlay.overlay;
        overlay.LayoutMirroring.enabled = data.direction === Qt.RightToLeft;
        overlay.LayoutMirroring.childrenInherit = true;
        const sheet = openSheet(plainSheet, { showCloseButton: true });
        compare(sheet.mirrored, data.direction === Qt.RightToLeft);
        const padding = sheet.header.parent;
        compare(padding.leftPadding, data.left);
        compare(padding.rightPadding, data.right);
        overlay.LayoutMirroring.enabled = false;
    }

    // Without a header and a close button there is no header row, without
    // a footer no footer row, and no separator for either.
    function test_rows() {
        const sheet = openSheet(plainSheet);
        const row = sheet.header.parent.parent;
        const layout = row.parent;
        verify(row.visible);
        const headerSeparator = Array.from(row.children).find(item => item instanceof Tessaryn.Separator);
        verify(headerSeparator);
        compare(headerSeparator.y, row.height);
        const footerSeparator = layout.children[2];
        const footerRow = layout.children[3];
        verify(!footerSeparator.visible);
        verify(!footerRow.visible);

        sheet.footer = footerComponent.createObject(testCase);
        verify(footerSeparator.visible);
        verify(footerRow.visible);
        compare(sheet.footer.parent, footerRow);

        sheet.header = null;
        verify(!row.visible);
        verify(!headerSeparator.visible);
        sheet.showCloseButton = true;
        verify(row.visible);
    }

    function test_titleToolTip() {
        const sheet = openSheet(plainSheet, { title: "A title far too long to fit into the header of a sheet this narrow, so it elides" });
        sheet.content.implicitWidth = 150;
        tryVerify(() => sheet.header.truncated);
        verify(!sheet.header.QQC2.ToolTip.visible);
        mouseMove(sheet.header, 20, sheet.header.height / 2);
        tryVerify(() => sheet.header.QQC2.ToolTip.visible);
        compare(sheet.header.QQC2.ToolTip.text, sheet.title);
        mouseMove(testCase, 700, 500);
        tryVerify(() => !sheet.header.QQC2.ToolTip.visible);
    }

    // Geometry: centred, at least three grid units down, limited by the
    // parent; tall content gets all the room below y and scrolls.
    function test_geometry_data() {
        return [
            { tag: "content", component: plainSheet, width: 300, height: 200 + 16, y: -1 },
            { tag: "tall content", component: tallSheet, width: 300, height: -1, y: 54 },
            { tag: "no content", component: emptySheet, width: 400, height: -1, y: 54 },
        ];
    }

    function test_geometry(data) {
        const sheet = openSheet(data.component);
        const rows = headerRow(sheet).implicitHeight + 8;
        compare(sheet.width, data.width);
        compare(sheet.x, Math.round(200 - data.width / 2));
        if (data.height > 0) {
            compare(sheet.height, data.height + rows);
            compare(sheet.y, Math.round(300 - sheet.height / 2));
        } else {
            compare(sheet.y, data.y);
            compare(sheet.height, 600 - data.y);
        }
    }

    // Content taller than the room: no binding loop, y from the height it
    // asks for, and the content scrolls to its very end.
    function test_tallContentScrolls() {
        const sheet = openSheet(tallSheet);
        compare(sheet.y, 54);
        compare(sheet.height, 600 - 54);
        const flickable = scrollView(sheet).contentItem;
        verify(flickable instanceof Flickable);
        compare(flickable.boundsBehavior, Flickable.StopAtBounds);
        const content = flickable.contentItem.children[0];
        compare(content.y, 8);
        compare(content.x, 8);
        compare(content.width, flickable.width - 16);
        compare(flickable.contentHeight, 900 + 16);
        flickable.contentY = flickable.contentHeight - flickable.height;
        // The end of the content, with its margin, shows.
        verify(content.mapToItem(flickable, 0, content.height).y <= flickable.height - 8);
    }

    function test_listContent() {
        const sheet = openSheet(listSheet);
        const list = sheet.list;
        compare(sheet.width, 250);
        compare(list.x, 0);
        compare(list.y, 0);
        compare(list.parent, scrollView(sheet));
        compare(list.boundsBehavior, Flickable.StopAtBounds);
        compare(sheet.height, 300 + 16 + headerRow(sheet).implicitHeight + 8);
        list.positionViewAtEnd();
        tryVerify(() => list.itemAtIndex(99) !== null);
        verify(list.contentY > 0);
    }

    // A view without a size of its own takes its size from its content
    // once it has some, and never from the height the sheet gives it.
    function test_listWithoutSize_data() {
        return [
            { tag: "rows", count: 100 },
            { tag: "empty", count: 0 },
        ];
    }

    function test_listWithoutSize(data) {
        const sheet = openSheet(bareListSheet, { count: data.count });
        const rows = headerRow(sheet).implicitHeight + 8;
        if (data.count > 0) {
            compare(sheet.y, 54);
            compare(sheet.height, 600 - 54);
            sheet.list.positionViewAtEnd();
            tryVerify(() => sheet.list.atYEnd);
            verify(sheet.list.itemAtIndex(99));
        } else {
            compare(sheet.height, rows);
            compare(sheet.y, Math.round(300 - rows / 2));
        }
    }

    // Opening and closing scroll back to the top.
    function test_scrollReset() {
        const sheet = openSheet(tallSheet);
        const flickable = scrollView(sheet).contentItem;
        flickable.contentY = 200;
        sheet.close();
        tryCompare(sheet, "visible", false);
        compare(flickable.contentY, 0);
        flickable.contentY = 100;
        sheet.open();
        compare(flickable.contentY, 0);
    }

    function test_parentHidden() {
        const holder = createTemporaryObject(holderComponent, sheetParent);
        const sheet = holder.sheet;
        sheet.open();
        tryVerify(() => sheet.opened);
        holder.visible = false;
        tryCompare(sheet, "visible", false);
    }

    // A careless application: the parent, the footer and the header go
    // away under an open sheet.
    function test_destroyedUnderneath() {
        const holder = createTemporaryObject(holderComponent, sheetParent);
        const sheet = plainSheet.createObject(testCase);
        sheet.parent = holder;
        sheet.footer = footerComponent.createObject(testCase);
        sheet.header = tallHeader.createObject(testCase);
        sheet.open();
        tryVerify(() => sheet.opened);
        const footerRow = sheet.footer.parent;
        const row = headerRow(sheet);
        sheet.footer.destroy();
        sheet.header.destroy();
        tryCompare(sheet, "footer", null);
        compare(sheet.header, null);
        verify(!footerRow.visible);
        verify(!row.visible);
        holder.destroy();
        tryCompare(sheet, "parent", null);
        compare(sheet.implicitWidth, 0);
        sheet.close();
        tryCompare(sheet, "visible", false);
        sheet.destroy();
    }

    // Above a popup that holds it, and never below the sheets' layer.
    function test_z_data() {
        return [
            { tag: "plain popup", popupZ: 0, z: 200 },
            { tag: "popup at 250", popupZ: 250, z: 251 },
            { tag: "dialog", popupZ: 300, z: 301 },
        ];
    }

    function test_z(data) {
        const popup = createTemporaryObject(popupComponent, testCase, { z: data.popupZ });
        popup.open();
        tryVerify(() => popup.opened);
        compare(popup.sheet.z, data.z);
    }

    // Inside a page the sheet stays below the page's header and dims the
    // page's content alone.
    function test_page() {
        const page = createTemporaryObject(pageComponent, testCase);
        const sheet = page.sheet;
        sheet.open();
        tryVerify(() => sheet.opened);
        verify(sheet.y >= page.contentItem.y);
        compare(sheet.y, 60);
        const dimmer = findItem(T.Overlay.overlay, item => item instanceof Rectangle
            && Qt.colorEqual(item.color, Qt.rgba(0, 0, 0, 0.2)));
        verify(dimmer);
        const origin = page.contentItem.mapToItem(null, 0, 0);
        const dimmed = dimmer.mapToItem(null, 0, 0);
        compare(dimmed.x, origin.x);
        compare(dimmed.y, origin.y);
        compare(dimmer.width, page.contentItem.width);
        compare(dimmer.height, page.contentItem.height);
    }

    // The background follows the sheet's colour set, the header row keeps
    // the header's.
    function test_colorSet() {
        const sheet = openSheet(plainSheet);
        compare(sheet.background.color, viewColors.Tessaryn.Theme.backgroundColor);
        const row = headerRow(sheet);
        compare(row.color, headerColors.Tessaryn.Theme.backgroundColor);
        sheet.Tessaryn.Theme.colorSet = Tessaryn.Theme.Window;
        tryCompare(sheet.background, "color", windowColors.Tessaryn.Theme.backgroundColor);
        compare(row.color, headerColors.Tessaryn.Theme.backgroundColor);
    }

    // The title is written in the header colour set's text colour, so it
    // stays readable on the header's background whatever its colours.
    function test_titleColors_data() {
        return [
            { tag: "default header colours" },
            { tag: "light on indigo", background: "#3f51b5", text: "#ffffff" },
            { tag: "dark on amber", background: "#ffc107", text: "#212121" },
        ];
    }

    function test_titleColors(data) {
        const sheet = openSheet(plainSheet);
        const row = headerRow(sheet);
        if (data.background) {
            row.Tessaryn.Theme.backgroundColor = data.background;
            row.Tessaryn.Theme.textColor = data.text;
        }
        const title = sheet.header;
        tryCompare(title, "color", row.Tessaryn.Theme.textColor);
        // Contrast ratio of the relative luminances, at least 4.5 for text.
        const luminance = color => {
            const channel = c => c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
            return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
        };
        const lighter = Math.max(luminance(title.color), luminance(row.color));
        const darker = Math.min(luminance(title.color), luminance(row.color));
        const contrast = (lighter + 0.05) / (darker + 0.05);
        verify(contrast >= 4.5, "contrast " + contrast.toFixed(2) + " of " + title.color + " on " + row.color);
    }

    // The background moves with the content and returns with it.
    function test_backgroundMoves() {
        const sheet = openSheet(plainSheet);
        const start = sheet.background.mapToItem(null, 0, 0).y;
        const from = sheet.content.mapToItem(testCase, 100, 100);
        const touch = touchEvent(testCase);
        touch.press(0, testCase, from.x, from.y).commit();
        for (const move of [5, 15, 35, 55]) {
            touch.move(0, testCase, from.x, from.y + move).commit();
            wait(20);
        }
        tryCompare(sheet.background.mapToItem(null, 0, 0), "y", start + 40);
        touch.release(0, testCase, from.x, from.y + 55).commit();
        tryCompare(popupItem(sheet).transform[0], "y", 0);
        compare(sheet.background.mapToItem(null, 0, 0).y, start);
    }

    MouseArea {
        id: besideArea
        x: 600
        y: 100
        width: 100
        height: 100
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    Component {
        id: tallHeader
        Rectangle {
            implicitWidth: 100
            implicitHeight: 60
        }
    }

    Component {
        id: footerComponent
        Rectangle {
            implicitWidth: 100
            implicitHeight: 30
        }
    }

    Component {
        id: holderComponent
        Item {
            property alias sheet: sheet
            anchors.fill: parent
            Tessaryn.OverlaySheet {
                id: sheet
                Rectangle {
                    implicitWidth: 200
                    implicitHeight: 100
                }
            }
        }
    }

    Component {
        id: popupComponent
        T.Popup {
            property alias sheet: sheet
            width: 400
            height: 400
            contentItem: Item {
                Tessaryn.OverlaySheet {
                    id: sheet
                }
            }
        }
    }

    Component {
        id: pageComponent
        QQC2.Page {
            property alias sheet: sheet
            width: 400
            height: 600
            header: Rectangle {
                implicitHeight: 60
            }
            Tessaryn.OverlaySheet {
                id: sheet
                Rectangle {
                    implicitWidth: 200
                    implicitHeight: 900
                }
            }
        }
    }

    Item {
        id: viewColors
        Tessaryn.Theme.colorSet: Tessaryn.Theme.View
        Tessaryn.Theme.inherit: false
    }
    Item {
        id: windowColors
        Tessaryn.Theme.colorSet: Tessaryn.Theme.Window
        Tessaryn.Theme.inherit: false
    }
    Item {
        id: headerColors
        Tessaryn.Theme.colorSet: Tessaryn.Theme.Header
        Tessaryn.Theme.inherit: false
    }
}
