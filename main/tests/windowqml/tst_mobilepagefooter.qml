import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// Pages with actions on a narrow mobile window with a context drawer: going
// from page to page settles the bottom toolbar without a binding loop.
TestCase {
    id: testCase

    name: "MobilePageFooter"
    visible: true
    when: windowShown

    // The pages are made in this file: like an application's pages, they
    // find the window through applicationWindow().
    property ApplicationWindow window: null

    function applicationWindow() {
        return testCase.window;
    }

    Component {
        id: windowComponent

        ApplicationWindow {
            id: window

            width: 420
            height: 600
            visible: true

            contextDrawer: ContextDrawer {
                actions: (window.pageStack.currentItem as Page)?.actions ?? []
            }
        }
    }

    Component {
        id: pageComponent

        Page {
            actions: [
                T.Action { text: "First" },
                T.Action { text: "Second" }
            ]
        }
    }

    Component {
        id: plainPageComponent

        Page {}
    }

    function init() {
        failOnWarning(/.?/);
        Harness.setMobile(true);
    }

    function cleanup() {
        window = null;
        Harness.reset();
    }

    function test_goingThroughPages() {
        window = createTemporaryObject(windowComponent, null);
        verify(window);
        waitForRendering(window.contentItem);
        const first = window.pageStack.push(pageComponent, { title: "First" });
        waitForRendering(window.contentItem);
        for (const [index, component] of [pageComponent, plainPageComponent, pageComponent].entries()) {
            window.pageStack.pop(window.pageStack.get(0));
            const page = window.pageStack.push(component, { title: "Page " + index });
            waitForRendering(window.contentItem);
            const drawer = window.contextDrawer;
            const footer = page.ColumnView.globalFooter;
            // The footer shows the actions only where the drawer does not.
            compare(footer.active, page.actions.length > 0 && !(drawer.enabled && drawer.handleVisible),
                    "page " + index);
        }
        verify(first);
    }
}
