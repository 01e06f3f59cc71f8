import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.delegates
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "IconTitleSubtitle"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: itemComponent
        IconTitleSubtitle {
            title: "Title"
            width: 300
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        Harness.reset()
    }

    function iconOf(item) {
        return item.children[0]
    }

    function textOf(item) {
        return item.children[1]
    }

    // The default icon square grows with a subtitle line; a zero width
    // drops the space and the margin.
    function test_textPosition_data() {
        return [
            { tag: "no subtitle", subtitle: "", reserve: false, iconWidth: undefined, x: 22 + 6 },
            { tag: "subtitle", subtitle: "Sub", reserve: false, iconWidth: undefined, x: 32 + 6 },
            { tag: "reserved", subtitle: "", reserve: true, iconWidth: undefined, x: 32 + 6 },
            { tag: "no icon", subtitle: "Sub", reserve: false, iconWidth: 0, x: 0 },
        ]
    }

    function test_textPosition(data) {
        const item = createTemporaryObject(itemComponent, testCase, { subtitle: data.subtitle, reserveSpaceForSubtitle: data.reserve })
        if (data.iconWidth !== undefined) {
            item.icon.width = data.iconWidth
        }
        compare(textOf(item).x, data.x)
        compare(iconOf(item).width, data.x > 0 ? data.x - 6 : 0)
        compare(item.implicitWidth, iconOf(item).implicitWidth + (data.x > 0 ? 6 : 0) + textOf(item).implicitWidth)
        compare(item.implicitHeight, Math.max(iconOf(item).implicitHeight, textOf(item).implicitHeight))
        compare(iconOf(item).height, item.height)
    }

    function test_iconSource_data() {
        return [
            { tag: "name wins", name: "document-open", source: "edit-copy", expected: "document-open" },
            { tag: "source", name: "", source: "edit-copy", expected: "edit-copy" },
        ]
    }

    function test_iconSource(data) {
        const item = createTemporaryObject(itemComponent, testCase)
        item.icon.name = data.name
        item.icon.source = data.source
        compare(iconOf(item).source, data.expected)
    }

    function test_selected() {
        const item = createTemporaryObject(itemComponent, testCase, { subtitle: "Sub", selected: true })
        compare(iconOf(item).selected, true)
        compare(item.color, item.Theme.highlightedTextColor)
        compare(item.subtitleColor, item.Theme.highlightedTextColor)
        item.selected = false
        compare(iconOf(item).selected, false)
        compare(item.color, item.Theme.textColor)
    }

    function test_aliases() {
        const item = createTemporaryObject(itemComponent, testCase, { width: 30 })
        compare(item.truncated, true)
        item.elide = Text.ElideNone
        compare(textOf(item).elide, Text.ElideNone)
        item.icon.color = "red"
        compare(iconOf(item).color, Qt.color("red"))
    }

    SignalSpy {
        id: linkSpy
        signalName: "linkActivated"
    }

    function test_link() {
        const item = createTemporaryObject(itemComponent, testCase, { subtitle: "<a href=\"https://example.org/\">link</a>" })
        linkSpy.target = item
        const subtitle = textOf(item).children[1]
        mouseClick(subtitle, 5, subtitle.height / 2)
        compare(linkSpy.count, 1)
        compare(linkSpy.signalArguments[0][0], "https://example.org/")
    }

    // The group of the private templates module.
    Component {
        id: buttonComponent
        QQC2.Button {
            icon.name: "edit-copy"
            icon.width: 16
            icon.height: 20
        }
    }

    function test_fromControlsIcon() {
        const item = createTemporaryObject(itemComponent, testCase)
        const group = item.icon
        compare(group.name, "")
        compare(group.source, undefined)
        compare(group.color, Qt.rgba(0, 0, 0, 0))

        const button = createTemporaryObject(buttonComponent, testCase)
        compare(group.fromControlsIcon(button.icon), group)
        compare(group.name, "edit-copy")
        compare(group.width, 16)
        compare(group.height, 20)

        // The group's own width binding is gone.
        item.subtitle = "Sub"
        compare(group.width, 16)

        // Anything else leaves the group as it is.
        for (const other of [null, undefined, {}, 5]) {
            compare(group.fromControlsIcon(other), group)
            compare(group.name, "edit-copy")
        }
    }
}
