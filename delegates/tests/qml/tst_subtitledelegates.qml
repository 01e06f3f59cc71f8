import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.delegates
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "SubtitleDelegates"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: subtitleDelegate
        SubtitleDelegate {}
    }
    Component {
        id: checkDelegate
        CheckSubtitleDelegate {}
    }
    Component {
        id: radioDelegate
        RadioSubtitleDelegate {}
    }
    Component {
        id: switchDelegate
        SwitchSubtitleDelegate {}
    }
    Component {
        id: plainItem
        Item {}
    }

    function init() {
        failOnWarning(/.?/)
        Harness.setUnits({ toolTipDelay: 10 })
    }

    function cleanup() {
        Harness.reset()
    }

    function create(component, properties) {
        return createTemporaryObject(component, testCase, Object.assign({ text: "Title", width: 300 }, properties))
    }

    function test_variants_data() {
        return [
            { tag: "SubtitleDelegate", component: subtitleDelegate, base: QQC2.ItemDelegate, checkable: false },
            { tag: "CheckSubtitleDelegate", component: checkDelegate, base: QQC2.CheckDelegate, checkable: true },
            { tag: "RadioSubtitleDelegate", component: radioDelegate, base: QQC2.RadioDelegate, checkable: true },
            { tag: "SwitchSubtitleDelegate", component: switchDelegate, base: QQC2.SwitchDelegate, checkable: true },
        ]
    }

    function test_variants(data) {
        const delegate = create(data.component, { subtitle: "Subtitle" })
        delegate.icon.name = "edit-copy"
        verify(delegate instanceof data.base)
        verify(delegate.contentItem instanceof IconTitleSubtitle)
        compare(delegate.contentItem.title, "Title")
        compare(delegate.contentItem.subtitle, "Subtitle")
        compare(delegate.contentItem.font, delegate.font)
        compare(delegate.contentItem.icon.name, "edit-copy")
        compare(delegate.contentItem.icon.width, delegate.icon.width)
        compare(delegate.indicator !== null, data.checkable)

        mouseClick(delegate)
        compare(delegate.checked, data.checkable)
        if (data.checkable && data.base !== QQC2.RadioDelegate) {
            delegate.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(delegate.checked, false)
        }
    }

    // Highlighted or pressed, the icon is selected and both lines take the
    // highlighted text colour.
    function test_selected() {
        const delegate = create(subtitleDelegate, { subtitle: "Sub" })
        const content = delegate.contentItem
        const icon = content.children[0]
        compare(content.selected, false)
        compare(icon.selected, false)
        delegate.highlighted = true
        compare(icon.selected, true)
        compare(content.color, content.Theme.highlightedTextColor)
        compare(content.subtitleColor, content.Theme.highlightedTextColor)
        delegate.highlighted = false
        mousePress(delegate)
        compare(content.selected, true)
        mouseRelease(delegate)
        compare(content.selected, false)
    }

    function test_iconFollowsControl_data() {
        return test_variants_data()
    }

    // The content's icon follows the delegate's Controls icon group.
    function test_iconFollowsControl(data) {
        const delegate = create(data.component, { subtitle: "Sub" })
        const group = delegate.contentItem.icon
        delegate.icon.name = "edit-paste"
        delegate.icon.source = "file:///icon.png"
        delegate.icon.color = "blue"
        delegate.icon.width = 40
        delegate.icon.height = 41
        compare(group.name, "edit-paste")
        compare(group.source, "file:///icon.png")
        compare(group.color, Qt.color("blue"))
        compare(group.width, 40)
        compare(group.height, 41)
        compare(delegate.contentItem.children[0].source, "edit-paste")
        // The content's own subtitle-dependent size no longer applies.
        delegate.subtitle = ""
        compare(group.width, 40)
        compare(group.height, 41)
    }

    function test_zeroIconWidth() {
        const delegate = create(subtitleDelegate)
        verify(delegate.contentItem.children[1].x > 0)
        delegate.icon.width = 0
        compare(delegate.contentItem.children[1].x, 0)
    }

    function test_tooltip_data() {
        return [
            { tag: "fits", width: 300, subtitle: "Sub", tablet: false, press: false, shown: false },
            { tag: "elided", width: 40, subtitle: "", tablet: false, press: false, shown: true, text: "A long title" },
            { tag: "elided with subtitle", width: 40, subtitle: "Sub", tablet: false, press: false, shown: true, text: "A long title\n\nSub" },
            { tag: "tablet hover", width: 40, subtitle: "", tablet: true, press: false, shown: false },
            { tag: "tablet press", width: 40, subtitle: "", tablet: true, press: true, shown: true, text: "A long title" },
            { tag: "fits pressed in tablet mode", width: 300, subtitle: "", tablet: true, press: true, shown: false },
        ]
    }

    function test_tooltip(data) {
        if (!data.tablet) {
            Harness.setDesktop()
        }
        const delegate = create(subtitleDelegate, { text: "A long title", subtitle: data.subtitle, width: data.width })
        compare(delegate.QQC2.ToolTip.delay, 10)
        if (data.press) {
            mousePress(delegate)
        } else {
            mouseMove(delegate)
        }
        if (data.shown) {
            tryCompare(delegate.QQC2.ToolTip, "visible", true)
            compare(delegate.QQC2.ToolTip.text, data.text)
        } else {
            wait(30)
            compare(delegate.QQC2.ToolTip.visible, false)
        }
        if (data.press) {
            mouseRelease(delegate)
        }
    }

    // An application may replace or clear the content: no tooltip, no warning.
    function test_foreignContent_data() {
        return [
            { tag: "plain item", content: () => plainItem.createObject(null) },
            { tag: "null", content: () => null },
        ]
    }

    function test_foreignContent(data) {
        Harness.setDesktop()
        const delegate = create(subtitleDelegate, { text: "A long title", width: 40 })
        delegate.contentItem = data.content()
        mouseMove(delegate)
        wait(30)
        compare(delegate.QQC2.ToolTip.visible, false)
    }
}
