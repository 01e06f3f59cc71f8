import QtQuick
import QtTest
import org.vyx.tessaryn.layouts

TestCase {
    name: "DisplayHint"

    Component {
        id: actionComponent
        QtObject {
            property int displayHint
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_displayHintSet_data() {
        return [
            { tag: "keep visible wins over always hide", values: DisplayHint.KeepVisible | DisplayHint.AlwaysHide, hint: DisplayHint.AlwaysHide, set: false },
            { tag: "always hide", values: DisplayHint.AlwaysHide, hint: DisplayHint.AlwaysHide, set: true },
            { tag: "keep visible among others", values: DisplayHint.IconOnly | DisplayHint.KeepVisible, hint: DisplayHint.KeepVisible, set: true },
            { tag: "missing hint", values: DisplayHint.IconOnly, hint: DisplayHint.KeepVisible, set: false },
            { tag: "no preference shares no bit", values: DisplayHint.NoPreference, hint: DisplayHint.NoPreference, set: false },
            { tag: "several bits, one shared", values: DisplayHint.HideChildIndicator, hint: DisplayHint.IconOnly | DisplayHint.HideChildIndicator, set: true },
            { tag: "several bits, none shared", values: DisplayHint.KeepVisible, hint: DisplayHint.IconOnly | DisplayHint.HideChildIndicator, set: false },
            { tag: "keep visible with another hint", values: DisplayHint.KeepVisible | DisplayHint.IconOnly, hint: DisplayHint.IconOnly, set: true },
        ]
    }

    function test_displayHintSet(data) {
        compare(DisplayHint.displayHintSet(data.values, data.hint), data.set)
        const action = createTemporaryObject(actionComponent, this, { displayHint: data.values })
        compare(DisplayHint.displayHintSet(action, data.hint), data.set)
    }

    function test_objectsWithoutHints() {
        const plain = createTemporaryQmlObject("import QtQml; QtObject {}", this)
        verify(!DisplayHint.displayHintSet(plain, DisplayHint.NoPreference))
        verify(!DisplayHint.displayHintSet(plain, DisplayHint.IconOnly))
        verify(!DisplayHint.displayHintSet(null, DisplayHint.IconOnly))
    }

    function test_enumValues() {
        compare(DisplayHint.NoPreference, 0)
        compare(DisplayHint.IconOnly, 1)
        compare(DisplayHint.KeepVisible, 2)
        compare(DisplayHint.AlwaysHide, 4)
        compare(DisplayHint.HideChildIndicator, 8)
    }
}
