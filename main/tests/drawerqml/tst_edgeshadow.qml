import QtQuick
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport
import "qrc:/qt/qml/org/vyx/tessaryn/private" as Private

TestCase {
    id: testCase
    name: "EdgeShadow"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Rectangle {
        id: backdrop
        width: 300
        height: 300
        color: "white"
    }

    Component {
        id: topStripComponent
        Private.EdgeShadow {
            edge: Qt.TopEdge
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
        }
    }

    Component {
        id: shadowComponent
        Private.EdgeShadow {}
    }

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Harness.reset();
    }

    // Darkness of a pixel: 0 white, 1 black.
    function darkness(image, x, y) {
        return 1 - image.red(x, y) / 255;
    }

    function test_topStrip() {
        const shadow = createTemporaryObject(topStripComponent, backdrop);
        compare(shadow.radius, 5);
        compare([shadow.width, shadow.height], [300, 5]);
        const image = grabImage(backdrop);
        // Darkest along the top, fading towards the bottom.
        verify(darkness(image, 150, 0) > darkness(image, 150, 2));
        verify(darkness(image, 150, 2) > darkness(image, 150, 4));
        verify(darkness(image, 150, 4) < 0.02);
        compare(image.red(150, 5), 255);
    }

    // Wide strips show the gradient: alpha 0.25 at the edge side, clear at
    // the far side, 0.1 a fifth of the way.
    function test_edges_data() {
        return [
            { tag: "top", edge: Qt.TopEdge, width: 200, height: 100, dark: [100, 0], fifth: [100, 20], clear: [100, 99] },
            { tag: "bottom", edge: Qt.BottomEdge, width: 200, height: 100, dark: [100, 99], fifth: [100, 79], clear: [100, 0] },
            { tag: "left", edge: Qt.LeftEdge, width: 100, height: 200, dark: [0, 100], fifth: [20, 100], clear: [99, 100] },
            { tag: "right", edge: Qt.RightEdge, width: 100, height: 200, dark: [99, 100], fifth: [79, 100], clear: [0, 100] },
            { tag: "other value draws as top", edge: 0, width: 200, height: 100, dark: [100, 0], fifth: [100, 20], clear: [100, 99] },
        ];
    }

    function test_edges(data) {
        const shadow = createTemporaryObject(shadowComponent, backdrop, {
            edge: data.edge, width: data.width, height: data.height,
        });
        const image = grabImage(backdrop);
        fuzzyCompare(darkness(image, data.dark[0], data.dark[1]), 0.25, 0.015);
        fuzzyCompare(darkness(image, data.fifth[0], data.fifth[1]), 0.1, 0.015);
        verify(darkness(image, data.clear[0], data.clear[1]) < 0.01);
    }

    function test_leftStripInnerRectangle() {
        const shadow = createTemporaryObject(shadowComponent, backdrop, { height: 400 });
        compare(shadow.width, 5);
        const inner = shadow.children[0];
        compare([inner.width, inner.height], [400, 5]);
        compare(inner.rotation, 270);
        compare([inner.x, inner.y], [2.5 - 200, 200 - 2.5]);
    }

    function test_radius_data() {
        return [
            { tag: "5.0", cornerRadius: 5.0, radius: 5 },
            { tag: "5.7", cornerRadius: 5.7, radius: 5 },
            { tag: "0.4", cornerRadius: 0.4, radius: 0 },
        ];
    }

    function test_radius(data) {
        Harness.setUnits({ cornerRadius: data.cornerRadius });
        const shadow = createTemporaryObject(shadowComponent, backdrop);
        compare(shadow.radius, data.radius);
        compare([shadow.implicitWidth, shadow.implicitHeight], [data.radius, data.radius]);
    }
}
