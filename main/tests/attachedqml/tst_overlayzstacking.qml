import QtQuick
import QtQuick.Controls
import QtTest
import org.vyx.tessaryn

TestCase {
    id: testCase
    name: "OverlayZStacking"
    width: 400
    height: 400
    when: windowShown

    Component {
        id: dialogComponent
        Dialog {
            z: OverlayZStacking.z
        }
    }
    Component {
        id: menuComponent
        Menu {
            z: OverlayZStacking.z
        }
    }
    Component {
        id: toolTipComponent
        ToolTip {
            z: OverlayZStacking.z
        }
    }
    Component {
        id: drawerComponent
        Drawer {
            z: OverlayZStacking.z
        }
    }
    Component {
        id: popupComponent
        Popup {
            z: OverlayZStacking.z
        }
    }
    Component {
        id: sheetComponent
        Popup {
            z: OverlayZStacking.z
            OverlayZStacking.layer: OverlayZStacking.FullScreen
        }
    }
    // A popup opened from inside another one: its parent item lies in the
    // outer popup's item.
    Component {
        id: nestingComponent
        Item {
            id: nesting
            required property Component outerComponent
            required property Component innerComponent
            property QtObject outer: outerComponent.createObject(nesting)
            property QtObject inner: innerComponent.createObject(nesting, { parent: outer.contentItem })
        }
    }
    Component {
        id: signalSpy
        SignalSpy {}
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_defaultLayer_data() {
        return [
            { tag: "Dialog", component: dialogComponent, layer: OverlayZStacking.Dialog, z: 300 },
            { tag: "Menu", component: menuComponent, layer: OverlayZStacking.Menu, z: 400 },
            { tag: "ToolTip", component: toolTipComponent, layer: OverlayZStacking.ToolTip, z: 600 },
            { tag: "Drawer", component: drawerComponent, layer: OverlayZStacking.Drawer, z: 100 },
            { tag: "Popup", component: popupComponent, layer: OverlayZStacking.DefaultLowest, z: 0 },
            { tag: "full-screen sheet", component: sheetComponent, layer: OverlayZStacking.FullScreen, z: 200 },
        ]
    }

    function test_defaultLayer(data) {
        const popup = createTemporaryObject(data.component, testCase)
        compare(popup.OverlayZStacking.layer, data.layer)
        compare(popup.OverlayZStacking.z, data.z)
        compare(popup.z, data.z)
    }

    function test_nested_data() {
        return [
            { tag: "menu in dialog", outer: dialogComponent, inner: menuComponent, z: 400 },
            { tag: "popup in dialog", outer: dialogComponent, inner: popupComponent, z: 301 },
            { tag: "menu in tool tip", outer: toolTipComponent, inner: menuComponent, z: 601 },
        ]
    }

    function test_nested(data) {
        const nesting = createTemporaryObject(nestingComponent, testCase,
                                              { outerComponent: data.outer, innerComponent: data.inner })
        compare(nesting.inner.OverlayZStacking.z, data.z)
        compare(nesting.inner.z, data.z)
    }

    // A popup moved into another one follows it; the outer popup's z is
    // watched.
    function test_parentPopupFollowed() {
        const nesting = createTemporaryObject(nestingComponent, testCase,
                                              { outerComponent: dialogComponent, innerComponent: popupComponent })
        const spy = createTemporaryObject(signalSpy, testCase, { target: nesting.inner.OverlayZStacking, signalName: "zChanged" })
        nesting.outer.OverlayZStacking.layer = OverlayZStacking.ToolTip
        compare(nesting.inner.z, 601)
        compare(spy.count, 1)

        nesting.inner.parent = testCase
        compare(nesting.inner.z, 0)
        compare(spy.count, 2)
        nesting.outer.OverlayZStacking.layer = OverlayZStacking.Menu
        compare(spy.count, 2)
    }

    function test_layerWhileOpen() {
        const popup = createTemporaryObject(popupComponent, testCase)
        const layerSpy = createTemporaryObject(signalSpy, testCase, { target: popup.OverlayZStacking, signalName: "layerChanged" })
        const zSpy = createTemporaryObject(signalSpy, testCase, { target: popup.OverlayZStacking, signalName: "zChanged" })
        popup.open()
        tryCompare(popup, "opened", true)

        popup.OverlayZStacking.layer = OverlayZStacking.Notification
        compare(layerSpy.count, 1)
        popup.OverlayZStacking.layer = OverlayZStacking.Menu
        compare(layerSpy.count, 2)
        compare(zSpy.count, 0)
        compare(popup.z, 0)

        popup.close()
        tryCompare(popup, "visible", false)
        compare(zSpy.count, 1)
        compare(popup.z, 400)
    }

    function test_layerWhileClosed() {
        const popup = createTemporaryObject(popupComponent, testCase)
        const order = []
        popup.OverlayZStacking.layerChanged.connect(() => order.push("layer"))
        popup.OverlayZStacking.zChanged.connect(() => order.push("z"))
        popup.OverlayZStacking.layer = OverlayZStacking.Dialog
        compare(order, ["layer", "z"])
        compare(popup.z, 300)

        popup.OverlayZStacking.layer = 7
        compare(popup.OverlayZStacking.z, 0)
    }

    function test_notAPopup() {
        ignoreWarning("OverlayZStacking must be attached to a Popup")
        const item = createTemporaryQmlObject("import QtQuick; import org.vyx.tessaryn; Item { z: OverlayZStacking.z }", testCase)
        compare(item.OverlayZStacking.layer, OverlayZStacking.DefaultLowest)
        item.OverlayZStacking.layer = OverlayZStacking.Menu
        compare(item.z, 400)
    }
}
