import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase

    name: "PassiveNotifications"
    visible: true
    when: windowShown

    Component {
        id: windowComponent

        AbstractApplicationWindow {
            width: 1200
            height: 800
        }
    }

    TextMetrics {
        id: metrics
    }

    function init() {
        failOnWarning(/.?/);
        Harness.setDesktop();
        // Transitions out of the way; time-outs are given per test.
        Harness.setUnits({ longDuration: 1 });
    }

    function cleanup() {
        Harness.reset();
    }

    function createWindow(properties) {
        const window = createTemporaryObject(windowComponent, testCase, properties ?? {});
        verify(window);
        verify(waitForRendering(window.contentItem));
        return window;
    }

    function manager(window) {
        return TestKit.findItem(window.contentItem, child => child.maximumNotificationCount !== undefined);
    }

    function listOf(window) {
        return TestKit.findItem(manager(window), child => child instanceof ListView);
    }

    // The box of the notification at index, oldest first, once it has
    // moved in.
    function boxAt(window, index) {
        const list = listOf(window);
        list.forceLayout();
        const box = list.itemAtIndex(index);
        tryCompare(box, "opacity", 1);
        return box;
    }

    // The notifications still shown, oldest first.
    function shownTexts(window) {
        const list = listOf(window);
        const texts = [];
        for (let i = 0; i < list.count; ++i) {
            texts.push(boxAt(window, i).text);
        }
        return texts;
    }

    function buttonOf(box) {
        return TestKit.findItem(box, child => child instanceof QQC2.Button);
    }

    function labelOf(box) {
        return TestKit.findItem(box, child => child instanceof QQC2.Label);
    }

    function test_timeout_data() {
        return [
            { tag: "short", timeout: "short", interval: 4000 },
            { tag: "long", timeout: "long", interval: 12000 },
            { tag: "milliseconds", timeout: 2500, interval: 2500 },
            { tag: "milliseconds as text", timeout: "2500", interval: 2500 },
            { tag: "zero", timeout: 0, interval: 7000 },
            { tag: "negative", timeout: -1, interval: 7000 },
            { tag: "undefined", timeout: undefined, interval: 7000 },
            { tag: "foo", timeout: "foo", interval: 7000 },
            { tag: "NaN", timeout: NaN, interval: 7000 },
            { tag: "beyond a timer", timeout: 1e12, interval: 2147483647 },
        ];
    }

    function test_timeout(data) {
        const window = createWindow();
        window.showPassiveNotification("Saved", data.timeout);
        const list = listOf(window);
        compare(list.count, 1);
        compare(boxAt(window, 0).closeInterval, data.interval);
    }

    function test_emptyMessageShowsNothing() {
        const window = createWindow();
        for (const message of ["", null, undefined]) {
            window.showPassiveNotification(message, "short", "Undo", () => {});
        }
        compare(listOf(window).count, 0);
    }

    function test_textIsPlain() {
        const window = createWindow();
        const markup = "<b>bold</b> <img src=\"file:///nonexistent.png\">";
        window.showPassiveNotification(markup);
        const label = labelOf(boxAt(window, 0));
        metrics.font = label.font;
        metrics.text = markup;
        // The tags are shown, not rendered.
        compare(label.text, markup);
        fuzzyCompare(label.implicitWidth, metrics.advanceWidth, 1);
    }

    // A passive notification is a short message: a huge text, wrapped
    // anywhere, at spaces or at line feeds, is cut to what a box can show,
    // in about a frame, while the model keeps all of it. Text of 1 MB
    // without spaces used to block the window for a minute.
    function test_hugeText_data() {
        const megabyte = 1024 * 1024;
        return [
            { tag: "no spaces", text: "x".repeat(megabyte), wrapped: true },
            { tag: "spaces", text: "word ".repeat(megabyte / 5), wrapped: true },
            { tag: "line feeds", text: "line\n".repeat(megabyte / 5), wrapped: false },
        ];
    }

    function test_hugeText(data) {
        const window = createWindow();
        const list = listOf(window);
        const start = Date.now();
        window.showPassiveNotification(data.text, "long");
        list.forceLayout();
        const box = list.itemAtIndex(0);
        verify(box);
        verify(box.height > 0);
        verify(waitForRendering(list));
        const elapsed = Date.now() - start;
        verify(elapsed < 1000, "showing took " + elapsed + " ms");

        compare(box.text.length, data.text.length);
        compare(box.text, data.text);
        verify(box.height <= manager(window).height, "a box " + box.height + " px tall");
        if (data.wrapped) {
            compare(box.width, manager(window).maximumNotificationWidth);
        }
        const label = labelOf(box);
        verify(label.truncated);
        verify(label.lineCount > 0);
        // Still a notification like any other.
        mouseClick(label);
        compare(list.count, 0);
    }

    function test_width_data() {
        return [
            { tag: "desktop", mobile: false, windowWidth: 1200, maximum: 450 },
            { tag: "narrow desktop", mobile: false, windowWidth: 600, maximum: 400 },
            { tag: "mobile", mobile: true, windowWidth: 540, maximum: 540 - 4 * 8 },
        ];
    }

    function test_width(data) {
        Harness.setMobile(data.mobile);
        const window = createWindow({ width: data.windowWidth });
        compare(manager(window).maximumNotificationWidth, data.maximum);
        compare(manager(window).height, 180);

        window.showPassiveNotification("A message long enough to need more than one line of text in the box. ".repeat(4));
        window.showPassiveNotification("Short");
        const list = listOf(window);
        compare(boxAt(window, 0).width, data.maximum);
        verify(boxAt(window, 1).width < data.maximum);
        // Centred in the window.
        for (const index of [0, 1]) {
            const box = boxAt(window, index);
            fuzzyCompare(box.mapToItem(window.contentItem, 0, 0).x + box.width / 2, window.width / 2, 1);
        }
        const box = boxAt(window, 0);
        // Newer ones stack above the oldest.
        verify(boxAt(window, 1).mapToItem(null, 0, 0).y < box.mapToItem(null, 0, 0).y);
    }

    function test_fourthEvicts_data() {
        return [
            { tag: "oldest", hoverOldest: false, shown: ["two", "three", "four"] },
            { tag: "second-oldest while the oldest is hovered", hoverOldest: true, shown: ["one", "three", "four"] },
        ];
    }

    function test_fourthEvicts(data) {
        const window = createWindow();
        const list = listOf(window);
        window.showPassiveNotification("one");
        window.showPassiveNotification("two");
        window.showPassiveNotification("three");
        if (data.hoverOldest) {
            mouseMove(boxAt(window, 0));
            tryVerify(() => boxAt(window, 0).hovered);
        }
        const wrapper = boxAt(window, data.hoverOldest ? 1 : 0).callBackWrapper;

        window.showPassiveNotification("four");
        compare(shownTexts(window), data.shown);
        // Its callback wrapper goes with it.
        tryCompare(wrapper, "objectName", undefined);
    }

    function test_hideNotification() {
        const window = createWindow();
        window.showPassiveNotification("one");
        window.showPassiveNotification("two");
        window.showPassiveNotification("three");
        for (const index of [-1, 3, 1.5, "x"]) {
            window.hidePassiveNotification(index);
        }
        compare(shownTexts(window), ["one", "two", "three"]);
        window.hidePassiveNotification(1);
        compare(shownTexts(window), ["one", "three"]);
        window.hidePassiveNotification();
        compare(shownTexts(window), ["three"]);
    }

    function test_hoverFreezesTheTimer() {
        const window = createWindow();
        window.showPassiveNotification("Frozen", 300, "Undo");
        window.showPassiveNotification("Newer", "long");
        const list = listOf(window);
        const box = boxAt(window, 0);
        const newer = boxAt(window, 1);
        compare(box.z, 1);
        compare(newer.z, 0);
        mouseMove(box);
        tryVerify(() => box.hovered);
        // A hovered box stands above the others.
        compare(box.z, 2);
        wait(600);
        compare(shownTexts(window), ["Frozen", "Newer"]);

        // Leaving starts the full interval again.
        mouseMove(window.contentItem, 1, 1);
        tryVerify(() => !box.hovered);
        compare(box.z, 1);
        wait(150);
        compare(shownTexts(window), ["Frozen", "Newer"]);
        tryCompare(list, "count", 1, 1000);
        compare(shownTexts(window), ["Newer"]);
    }

    function test_tapHides() {
        const window = createWindow();
        window.showPassiveNotification("one");
        window.showPassiveNotification("two");
        const list = listOf(window);
        mouseClick(labelOf(boxAt(window, 1)));
        compare(shownTexts(window), ["one"]);
        // Only the left button.
        mouseClick(labelOf(boxAt(window, 0)), 1, 1, Qt.RightButton);
        compare(shownTexts(window), ["one"]);
    }

    function test_actionButton() {
        const window = createWindow();
        let calls = [];
        window.showPassiveNotification("one", "long", "Undo", () => calls.push("one"));
        window.showPassiveNotification("two", "long", "Undo", () => {
            // Hidden before its callback runs.
            calls.push(shownTexts(window).join());
            window.showPassiveNotification("four");
        });
        window.showPassiveNotification("three", "long", "Undo", "not a function");
        const list = listOf(window);

        mouseClick(buttonOf(boxAt(window, 1)));
        compare(calls, ["one,three"]);
        compare(shownTexts(window), ["one", "three", "four"]);

        // A callback that is not a function is ignored.
        mouseClick(buttonOf(boxAt(window, 1)));
        compare(shownTexts(window), ["one", "four"]);
        compare(calls, ["one,three"]);
    }

    function test_buttonOnlyWithText_data() {
        return [
            { tag: "none", actionText: undefined, button: false },
            { tag: "empty", actionText: "", button: false },
            { tag: "text", actionText: "Undo", button: true },
        ];
    }

    function test_buttonOnlyWithText(data) {
        const window = createWindow();
        window.showPassiveNotification("Deleted", 100, data.actionText);
        const list = listOf(window);
        compare(buttonOf(boxAt(window, 0)).visible, data.button);
        // Hidden by its timer, button or not.
        tryCompare(list, "count", 0);
    }

    function test_carelessInput() {
        const window = createWindow();
        window.showPassiveNotification(42, 100, 7, () => {});
        window.showPassiveNotification("after a number");
        compare(shownTexts(window), ["42", "after a number"]);
        compare(buttonOf(boxAt(window, 0)).text, "7");

        // Gone while its notifications wait for their time-outs.
        window.destroy();
        wait(200);
    }
}
