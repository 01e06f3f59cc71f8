import QtQuick
import QtTest
import org.vyx.tessaryn.layouts

TestCase {
    id: testCase
    name: "FormData"

    Component {
        id: fieldComponent
        Item {
            property alias child: child
            property alias grandchild: grandchild
            Item {
                id: child
                Item { id: grandchild }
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

    function spyOn(field, signalName) {
        return createTemporaryObject(signalSpy, testCase, { target: field.FormData, signalName: signalName })
    }

    function test_buddyIsTheAttacheeByDefault() {
        const field = createTemporaryObject(fieldComponent, testCase)
        compare(field.FormData.buddyFor, field)
    }

    function test_grandchildIsRefused() {
        const field = createTemporaryObject(fieldComponent, testCase)
        field.FormData.buddyFor = field.child
        const spy = spyOn(field, "buddyForChanged")
        ignoreWarning(/^FormData\.buddyFor must be a direct child of the attachee\. Attachee: QQuickItem\w*\(0x[0-9a-f]+.*\), buddyFor: QQuickItem\(0x[0-9a-f]+.*\)$/)
        field.FormData.buddyFor = field.grandchild
        compare(field.FormData.buddyFor, field.child)
        compare(spy.count, 0)
    }

    function test_destroyedBuddyResets() {
        const field = createTemporaryObject(fieldComponent, testCase)
        const spy = spyOn(field, "buddyForChanged")
        field.FormData.buddyFor = field.child
        compare(spy.count, 1)
        compare(field.FormData.buddyFor, field.child)

        field.child.destroy()
        tryCompare(spy, "count", 2)
        compare(field.FormData.buddyFor, field)
    }

    function test_nullBuddyStays() {
        const field = createTemporaryObject(fieldComponent, testCase)
        field.FormData.buddyFor = field.child
        const spy = spyOn(field, "buddyForChanged")
        field.FormData.buddyFor = null
        compare(spy.count, 1)
        compare(field.FormData.buddyFor, null)

        field.child.destroy()
        wait(0)
        compare(field.FormData.buddyFor, null)
        compare(spy.count, 1)

        field.FormData.buddyFor = field
        compare(field.FormData.buddyFor, field)
        compare(spy.count, 2)
    }

    function test_plainProperties_data() {
        return [
            { tag: "label", property: "label", value: "&Name:" },
            { tag: "labelAlignment", property: "labelAlignment", value: Qt.AlignTop },
            { tag: "isSection", property: "isSection", value: true },
        ]
    }

    function test_plainProperties(data) {
        const field = createTemporaryObject(fieldComponent, testCase)
        const spy = spyOn(field, data.property + "Changed")
        field.FormData[data.property] = data.value
        field.FormData[data.property] = data.value
        compare(field.FormData[data.property], data.value)
        compare(spy.count, 1)
    }

    function test_defaults() {
        const field = createTemporaryObject(fieldComponent, testCase)
        compare(field.FormData.label, "")
        compare(field.FormData.labelAlignment, 0)
        compare(field.FormData.isSection, false)
    }

    function test_nonItemAttachee() {
        ignoreWarning("FormData must be attached to an Item")
        const object = createTemporaryQmlObject("import QtQml; import org.vyx.tessaryn.layouts; QtObject { FormData.label: \"x\" }", testCase)
        compare(object.FormData.label, "x")
        compare(object.FormData.buddyFor, null)

        const spy = createTemporaryObject(signalSpy, testCase, { target: object.FormData, signalName: "buddyForChanged" })
        object.FormData.buddyFor = testCase
        compare(object.FormData.buddyFor, null)
        compare(spy.count, 0)
    }
}
