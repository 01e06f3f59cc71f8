import QtQuick
import QtTest
import org.vyx.tessaryn

TestCase {
    id: testCase
    name: "ScenePosition"

    Component {
        id: treeComponent
        Item {
            property alias parentItem: parentItem
            property alias child: child
            property alias otherContainer: otherContainer
            Item {
                id: parentItem
                x: 100
                y: 50
                Item {
                    id: child
                    x: 10
                    y: 20
                    readonly property real sceneX: ScenePosition.x
                    readonly property real sceneY: ScenePosition.y
                }
            }
            Item {
                id: otherContainer
                x: 1000
                y: 2000
            }
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    function init() {
        failOnWarning(/.?/)
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(signalSpy, testCase, { target: target, signalName: signalName })
    }

    function test_sums() {
        const tree = createTemporaryObject(treeComponent, testCase)
        compare(tree.child.sceneX, 110)
        compare(tree.child.sceneY, 70)

        const xSpy = spyOn(tree.child.ScenePosition, "xChanged")
        tree.parentItem.x = 200
        compare(xSpy.count, 1)
        compare(tree.child.sceneX, 210)
        tree.x = 5
        tree.child.y = 0
        compare(tree.child.sceneX, 215)
        compare(tree.child.sceneY, 50)
    }

    function test_reparenting() {
        const tree = createTemporaryObject(treeComponent, testCase)
        const xSpy = spyOn(tree.child.ScenePosition, "xChanged")
        const ySpy = spyOn(tree.child.ScenePosition, "yChanged")
        const oldParent = tree.parentItem

        tree.parentItem.parent = tree.otherContainer
        compare(xSpy.count, 1)
        compare(ySpy.count, 1)
        compare(tree.child.sceneX, 1110)
        compare(tree.child.sceneY, 2070)

        // The new chain is followed, the old one no longer.
        tree.otherContainer.x = 0
        compare(xSpy.count, 2)
        compare(tree.child.sceneX, 110)

        tree.child.parent = testCase
        oldParent.x = 300
        tree.otherContainer.y = 0
        compare(xSpy.count, 3)
        compare(ySpy.count, 2)
        compare(tree.child.sceneX, 10 + testCase.x)
    }

    // Ancestors that go away are dropped from the chain.
    function test_destroyedAncestor() {
        const tree = createTemporaryObject(treeComponent, testCase)
        const child = tree.child
        child.parent = tree.otherContainer
        const xSpy = spyOn(child.ScenePosition, "xChanged")
        tree.otherContainer.destroy()
        tryCompare(xSpy, "count", 1)
        compare(child.parent, null)
        compare(child.ScenePosition.x, 10)
    }

    function test_notAnItem() {
        const object = createTemporaryQmlObject("import QtQml; import org.vyx.tessaryn; QtObject { property real sceneX: ScenePosition.x }", testCase)
        compare(object.sceneX, 0)
        compare(object.ScenePosition.y, 0)
    }
}
