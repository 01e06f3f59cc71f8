import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase

    name: "ScrollablePage"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: listPageComponent

        ScrollablePage {
            width: 400
            height: 400
            ListView {
                model: 50
                delegate: QQC2.ItemDelegate {
                    required property int index
                    width: ListView.view.width
                    height: 40
                    text: "row " + index
                }
            }
        }
    }

    Component {
        id: labelsPageComponent

        ScrollablePage {
            width: 400
            height: 400
            topPadding: 10
            bottomPadding: 20
            Column {
                QQC2.Label { text: "one" }
                QQC2.Label { text: "two" }
            }
        }
    }

    Component {
        id: scrollViewPageComponent

        ScrollablePage {
            QQC2.ScrollView {}
        }
    }

    Component {
        id: sheetPageComponent

        ScrollablePage {
            property alias sheet: sheet
            QQC2.Label { text: "content" }
            OverlaySheet { id: sheet }
        }
    }

    Component {
        id: refreshPageComponent

        ScrollablePage {
            width: 400
            height: 400
            supportsRefreshing: true
            ListView {
                model: 50
                delegate: Rectangle {
                    width: ListView.view.width
                    height: 40
                }
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations(20);
    }

    function cleanup() {
        Harness.reset();
    }

    function pullIndicator(page) {
        const loader = page.__pullDownLoader;
        tryVerify(() => loader.item !== null);
        return loader.item;
    }

    function test_listViewChild() {
        const page = createTemporaryObject(listPageComponent, testCase);
        const view = page.flickable;
        verify(view instanceof ListView);
        compare(view.flickDeceleration, 1500);
        compare(view.maximumFlickVelocity, 5000);
        compare(view.flickableDirection, Flickable.VerticalFlick);
        verify(view.keyNavigationEnabled);
        verify(!view.keyNavigationWraps);
        verify(view.activeFocusOnTab);
        compare(page.Theme.colorSet, Theme.View);
        verify(!page.Theme.inherit);
        // The list is the scroll view's content, not in the scrolling area.
        compare(page.contentItem.contentItem, view);
        verify(!page.__scrollingArea.visible);
    }

    function test_arrowKeysWithoutWrap() {
        const page = createTemporaryObject(listPageComponent, testCase);
        const view = page.flickable;
        page.forceActiveFocus();
        wait(0);
        verify(view.activeFocus);
        keyClick(Qt.Key_Down);
        compare(view.currentIndex, 1);
        keyClick(Qt.Key_Up);
        keyClick(Qt.Key_Up);
        compare(view.currentIndex, 0, "no wrap to the last row");
    }

    function test_labelsInOwnFlickable() {
        const page = createTemporaryObject(labelsPageComponent, testCase);
        const column = page.scrollablePageChildren[0];
        const view = page.flickable;
        verify(view);
        verify(view !== column);
        compare(view.contentHeight, column.implicitHeight + 10);
        compare(view.bottomMargin, 20);
        compare(page.Theme.colorSet, Theme.Window);
        verify(page.__scrollingArea.visible);
        // Stretched to the area's width.
        compare(column.width, page.flickable.width - page.leftPadding - page.rightPadding);
        compare(view.flickDeceleration, 1500);
    }

    function test_bottomMarginFollowsFlickable() {
        const page = createTemporaryObject(labelsPageComponent, testCase);
        const first = page.flickable;
        first.bottomMargin = 20;
        const other = Qt.createQmlObject("import QtQuick; Flickable { bottomMargin: 3 }", testCase);
        page.flickable = other;
        compare(other.bottomMargin, 20);
        page.flickable = first;
        compare(other.bottomMargin, 3, "the earlier value comes back");
        other.destroy();
    }

    function test_sheetMovesToPage() {
        const page = createTemporaryObject(sheetPageComponent, testCase);
        compare(page.sheet.parent, page);
    }

    // Both print a log line, not a warning.
    function test_scrollViewChildStays() {
        const page = createTemporaryObject(scrollViewPageComponent, testCase);
        verify(page.scrollablePageChildren[0] instanceof QQC2.ScrollView);
    }

    function test_mainItemDeprecated() {
        const page = createTemporaryObject(labelsPageComponent, testCase);
        const item = Qt.createQmlObject("import QtQuick; Item {}", testCase);
        page.mainItem = item;
        compare(item.parent, page.scrollablePageChildren[0].parent);
    }

    // The indicator's arc: a PathAngleArc in a Shape inside the flickable.
    function findArc(item) {
        for (const child of item.children) {
            if (child.hasOwnProperty("data") && child.data.length > 0 && child.data[0].hasOwnProperty("pathElements")) {
                return child.data[0].pathElements[0];
            }
            const found = findArc(child);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function test_halfPull() {
        const page = createTemporaryObject(refreshPageComponent, testCase);
        const indicator = pullIndicator(page);
        const view = page.flickable;
        const spy = createTemporaryObject(spyComponent, testCase, { target: indicator, signalName: "triggered" });
        const pull = pullTo(view, 36);
        fuzzyCompare(-view.verticalOvershoot, 36, 3);
        fuzzyCompare(indicator.progress, -view.verticalOvershoot / 72, 0.001);
        // The arc's sweep follows the pull: half the height, half a circle.
        const arc = findArc(view);
        verify(arc);
        fuzzyCompare(arc.sweepAngle, 360 * indicator.progress, 0.01);
        fuzzyCompare(arc.sweepAngle, 180, 15);
        wait(600);
        pull.touch.release(0, view, 200, pull.y).commit();
        compare(spy.count, 0);
        compare(page.refreshing, false);
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // The scroll view lets only touch flick its content. Flickable halves
    // the overshoot of a drag, so the pull goes by the overshoot itself.
    function pullTo(view, overshoot) {
        const touch = touchEvent(view);
        let y = 10;
        touch.press(0, view, 200, y).commit();
        while (-view.verticalOvershoot < overshoot && y < 390) {
            y += 1;
            touch.move(0, view, 200, y).commit();
        }
        return { touch: touch, y: y };
    }

    function pullFully(view) {
        const pull = pullTo(view, 80);
        verify(-view.verticalOvershoot >= 72);
        return pull;
    }

    function test_fullPullHeld() {
        const page = createTemporaryObject(refreshPageComponent, testCase);
        const indicator = pullIndicator(page);
        const view = page.flickable;
        const margin = view.topMargin;
        const spy = createTemporaryObject(spyComponent, testCase, { target: indicator, signalName: "triggered" });
        const pull = pullFully(view);
        compare(indicator.progress, 1);
        tryCompare(spy, "count", 1, 1000);
        verify(page.refreshing);
        verify(indicator.active);
        compare(indicator.progress, 0);
        // The user still pulls: the margin grows at once.
        compare(view.topMargin, margin + 72);
        pull.touch.release(0, view, 200, pull.y).commit();
        wait(600);
        compare(spy.count, 1);
        // Done at rest: the margin goes back over the long duration.
        tryCompare(view, "verticalOvershoot", 0);
        page.refreshing = false;
        verify(view.topMargin > margin);
        tryCompare(view, "topMargin", margin);
    }

    function test_fullPullReleasedEarly() {
        const page = createTemporaryObject(refreshPageComponent, testCase);
        const indicator = pullIndicator(page);
        const view = page.flickable;
        const spy = createTemporaryObject(spyComponent, testCase, { target: indicator, signalName: "triggered" });
        const pull = pullFully(view);
        wait(300);
        pull.touch.release(0, view, 200, pull.y).commit();
        wait(400);
        compare(spy.count, 0);
        verify(!page.refreshing);
    }

    Component {
        id: refreshLabelsPageComponent

        ScrollablePage {
            width: 400
            height: 400
            supportsRefreshing: true
            Column {
                Repeater {
                    model: 30
                    QQC2.Label { text: "Label " + index }
                }
            }
        }
    }

    function findBusyIndicator(item) {
        for (const child of item.children) {
            if (child instanceof QQC2.BusyIndicator) {
                return child;
            }
            const found = findBusyIndicator(child);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function test_refreshFromCode_data() {
        return [
            { tag: "list view at its top", component: refreshPageComponent, scrolled: false },
            { tag: "own flickable at its top", component: refreshLabelsPageComponent, scrolled: false },
            { tag: "list view scrolled down", component: refreshPageComponent, scrolled: true },
        ];
    }

    // Refreshing set by the application, with the content at rest: at the
    // top the content moves down and the busy indicator shows in the
    // viewport; further down the content stays where the user left it.
    function test_refreshFromCode(data) {
        const page = createTemporaryObject(data.component, testCase);
        pullIndicator(page);
        const view = page.flickable;
        if (data.scrolled) {
            view.contentY = 400;
        }
        const restingY = view.contentY;
        page.refreshing = true;
        tryCompare(view, "topMargin", 72);
        const busy = findBusyIndicator(view);
        verify(busy);
        verify(busy.visible);
        const shown = busy.mapToItem(view, 0, 0, busy.width, busy.height);
        if (data.scrolled) {
            compare(view.contentY, restingY);
            verify(shown.y + shown.height <= 0);
        } else {
            compare(view.contentY, view.originY - 72);
            verify(shown.y >= 0, "indicator top " + shown.y);
            verify(shown.y + shown.height <= 72, "indicator bottom " + (shown.y + shown.height));
            verify(busy.height > 0);
            // The content starts below the indicator.
            compare(view.contentItem.mapToItem(view, 0, view.originY).y, 72);
        }
        page.refreshing = false;
        tryCompare(view, "topMargin", 0);
        compare(view.contentY, data.scrolled ? restingY : view.originY);
    }

    function test_marginGivenBack_data() {
        return [
            { tag: "indicator destroyed" },
            { tag: "another flickable", other: true },
        ];
    }

    function test_marginGivenBack(data) {
        const page = createTemporaryObject(refreshPageComponent, testCase);
        const indicator = pullIndicator(page);
        const view = page.flickable;
        const margin = view.topMargin;
        page.refreshing = true;
        tryCompare(view, "topMargin", margin + 72);
        if (data.other) {
            const other = Qt.createQmlObject("import QtQuick; Flickable {}", testCase);
            indicator.flickable = other;
            compare(view.topMargin, margin);
            tryCompare(other, "topMargin", 72);
            // Then destroyed while active on it.
            page.supportsRefreshing = false;
            wait(0);
            compare(other.topMargin, 0);
            other.destroy();
        } else {
            page.supportsRefreshing = false;
            wait(0);
            compare(view.topMargin, margin);
        }
    }
}
