import QtQuick
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport
import org.vyx.tessaryn.templates.private as Icons

ShellTestCase {
    id: testCase
    name: "DrawerIcons"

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

    Component {
        id: genericIconComponent
        Icons.GenericDrawerIcon {}
    }

    function createIcon(component, position, properties) {
        const drawer = position === undefined ? null : createTemporaryObject(drawerComponent, testCase);
        if (drawer) {
            drawer.position = position;
            compare(drawer.position, position);
        }
        const props = properties ?? {};
        props.drawer = drawer;
        return createTemporaryObject(component, backdrop, props);
    }

    // Bars of the menu icon by position: lengths, angles, antialiasing.
    function test_menuIcon_data() {
        const diagonal = 14 * Math.SQRT2;
        return [
            { tag: "no drawer", position: undefined, middle: 14, outer: 14, angle: 0, smooth: false },
            { tag: "0", position: 0, middle: 14, outer: 14, angle: 0, smooth: false },
            { tag: "0.5", position: 0.5, middle: 7, outer: 7 + diagonal / 2, angle: 22.5, smooth: true },
            { tag: "1", position: 1, middle: 0, outer: diagonal, angle: 45, smooth: true },
        ];
    }

    function test_menuIcon(data) {
        const icon = createIcon(menuIconComponent, data.position);
        compare([icon.width, icon.height], [22, 22]);
        compare(icon.opacity, 0.8);
        verify(icon.layer.enabled);
        const inner = icon.children[0];
        compare([inner.width, inner.height], [14, 14]);
        compare(inner.thickness, 2);
        const [top, middle, bottom] = inner.children;
        fuzzyCompare(middle.width, data.middle, 1e-9);
        fuzzyCompare(top.width, data.outer, 1e-9);
        fuzzyCompare(bottom.width, data.outer, 1e-9);
        fuzzyCompare(top.rotation, -data.angle, 1e-9);
        fuzzyCompare(bottom.rotation, data.angle, 1e-9);
        compare(top.antialiasing, data.smooth);
        compare(bottom.antialiasing, data.smooth);
        verify(!middle.antialiasing);
        // Pivoting on the right end: that end stays at the right side.
        const rightEnd = top.mapToItem(inner, top.width, 1);
        fuzzyCompare(rightEnd.x, 14, 1e-6);
        if (data.position === 1) {
            // The top bar runs from the top-right to the bottom-left corner.
            const leftEnd = top.mapToItem(inner, 0, 1);
            fuzzyCompare(leftEnd.x, 0, 1e-6);
            fuzzyCompare(leftEnd.y, 14, 1e-6);
        }
    }

    function test_menuIconIgnoresMirroring() {
        backdrop.LayoutMirroring.enabled = true;
        backdrop.LayoutMirroring.childrenInherit = true;
        const icon = createIcon(menuIconComponent, 0.5);
        const top = icon.children[0].children[0];
        backdrop.LayoutMirroring.enabled = false;
        compare(top.x + top.width, 14);
    }

    function test_contextIcon_data() {
        const diagonal = 14 * Math.SQRT2;
        return [
            { tag: "no drawer", position: undefined, thickness: 2, outer: 2, topMargin: 0, angle: 0 },
            { tag: "0", position: 0, thickness: 2, outer: 2, topMargin: 0, angle: 0 },
            { tag: "0.5", position: 0.5, thickness: 2, outer: 1 + diagonal / 2, topMargin: 3, angle: 22.5 },
            { tag: "1", position: 1, thickness: 2, outer: diagonal, topMargin: 6, angle: 45 },
            { tag: "thick, 0", position: 0, thickness: 4, outer: 4, topMargin: 0, angle: 0 },
            { tag: "thick, 1", position: 1, thickness: 4, outer: diagonal, topMargin: 5, angle: 45 },
        ];
    }

    function test_contextIcon(data) {
        const icon = createIcon(contextIconComponent, data.position, { thickness: data.thickness });
        compare([icon.width, icon.height], [22, 22]);
        compare(icon.position, data.position ?? 0);
        const inner = icon.children[0];
        const [top, dot, bottom] = inner.children;
        compare([dot.width, dot.height], [data.thickness, data.thickness]);
        fuzzyCompare(top.width, data.outer, 1e-9);
        compare(top.height, data.thickness);
        compare(top.y, data.topMargin);
        compare(14 - bottom.y - bottom.height, data.topMargin);
        fuzzyCompare(top.rotation, data.angle, 1e-9);
        fuzzyCompare(bottom.rotation, -data.angle, 1e-9);
        compare(top.antialiasing, (data.position ?? 0) !== 0);
    }

    function test_genericIcon() {
        const drawer = createTemporaryObject(drawerComponent, testCase);
        const icon = createTemporaryObject(genericIconComponent, backdrop, { drawer: drawer });
        const [closed, open] = icon.children;
        compare(closed.source, "view-left-new");
        compare(open.source, "view-left-close");
        compare([closed.opacity, open.opacity], [1, 0]);
        drawer.position = 0.5;
        compare([closed.opacity, open.opacity], [0.5, 0.5]);
        // The name wins over the source.
        drawer.handleClosedIcon.name = "go-next";
        compare(closed.source, "go-next");
        drawer.handleOpenIcon.color = "red";
        verify(Qt.colorEqual(open.color, "red"));
        verify(!closed.selected);
        drawer.position = 0;
        const start = drawer.handle.mapToItem(testCase, 15, 15);
        mousePress(testCase, start.x, start.y);
        verify(closed.selected);
        verify(open.selected);
        mouseRelease(testCase, start.x, start.y);
        verify(!closed.selected);
        settle(drawer, 1);
    }

    function test_genericIconWithoutDrawer() {
        const icon = createTemporaryObject(genericIconComponent, backdrop);
        const [closed, open] = icon.children;
        compare(closed.source, "");
        compare(open.source, "");
        verify(!closed.selected);
        compare([closed.opacity, open.opacity], [1, 0]);
    }
}
