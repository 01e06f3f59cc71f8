import QtQuick
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.templates.private as Icons
import "../drawerqml"

// The handle icons as rendered: each is one layer, which the software
// renderer of the offscreen platform does not draw.
ShellTestCase {
    id: testCase
    name: "DrawerIconPixels"

    Rectangle {
        id: backdrop
        width: 100
        height: 100
        color: "white"
    }

    Component {
        id: drawerComponent
        OverlayDrawer {
            contentItem: Item {
                implicitWidth: 200
            }
        }
    }

    Component {
        id: menuIconComponent
        Icons.MenuIcon {
            color: "black"
        }
    }

    Component {
        id: contextIconComponent
        Icons.ContextIcon {
            color: "black"
        }
    }

    function createIcon(component, position) {
        const drawer = createTemporaryObject(drawerComponent, testCase);
        drawer.position = position;
        return createTemporaryObject(component, backdrop, { drawer: drawer });
    }

    // Rendered: three bars at rest; at the crossing the one layer keeps
    // the colour of a single bar.
    function test_menuIconPixels() {
        const icon = createIcon(menuIconComponent, 0);
        let image = grabImage(backdrop);
        const bar = image.red(11, 5);
        fuzzyCompare(bar, 255 * 0.2, 3);
        fuzzyCompare(image.red(11, 11), bar, 3);
        fuzzyCompare(image.red(11, 17), bar, 3);
        compare(image.red(11, 8), 255);
        compare(image.red(11, 14), 255);
        compare(image.red(2, 11), 255);
        icon.drawer.position = 1;
        image = grabImage(backdrop);
        // Where the two bars cross, and on one bar alone.
        fuzzyCompare(image.red(11, 11), bar, 8);
        fuzzyCompare(image.red(7, 7), bar, 8);
        compare(image.red(11, 5), 255);
    }

    function test_contextIconPixels() {
        const icon = createIcon(contextIconComponent, 1);
        const image = grabImage(backdrop);
        // Three elements overlap in the centre, drawn as one.
        fuzzyCompare(image.red(11, 11), 255 * 0.2, 8);
        fuzzyCompare(image.red(15, 15), 255 * 0.2, 8);
    }
}
