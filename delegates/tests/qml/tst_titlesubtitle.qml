import QtQuick
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.delegates
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "TitleSubtitle"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: titleSubtitleComponent
        TitleSubtitle {
            title: "Title"
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        Harness.reset()
    }

    function lineHeight(font) {
        return fontMetrics.createObject(testCase, { font: font })
    }

    Component {
        id: fontMetrics
        FontMetrics {}
    }

    function labelOf(item) {
        return item.children[0]
    }

    function subtitleOf(item) {
        return item.children[1]
    }

    // Width and the two flags decide the implicit height, where the title
    // stands and whether a line is elided.
    function test_layout_data() {
        return [
            { tag: "title alone", subtitle: "", reserve: false, width: 300, withSubtitleLine: false, centred: true, truncated: false },
            { tag: "reserved", subtitle: "", reserve: true, width: 300, withSubtitleLine: true, centred: true, truncated: false },
            { tag: "subtitle", subtitle: "Subtitle", reserve: false, width: 300, withSubtitleLine: true, centred: false, truncated: false },
            { tag: "subtitle reserved", subtitle: "Subtitle", reserve: true, width: 300, withSubtitleLine: true, centred: false, truncated: false },
            { tag: "narrow title", subtitle: "", reserve: false, width: 10, withSubtitleLine: false, centred: true, truncated: true },
            { tag: "long subtitle", subtitle: "A subtitle much longer than the title", reserve: false, width: 60, withSubtitleLine: true, centred: false, truncated: true },
        ]
    }

    function test_layout(data) {
        const item = createTemporaryObject(titleSubtitleComponent, testCase, {
            subtitle: data.subtitle, reserveSpaceForSubtitle: data.reserve, width: data.width
        })
        const label = labelOf(item)
        const subtitle = subtitleOf(item)
        item.height = Qt.binding(() => item.implicitHeight + 20)

        const expected = label.implicitHeight + (data.withSubtitleLine ? subtitle.implicitHeight : 0)
        compare(item.implicitHeight, expected)
        verify(subtitle.implicitHeight > 0)
        compare(item.subtitleVisible, data.withSubtitleLine)
        compare(subtitle.visible, data.subtitle.length > 0)
        if (data.centred) {
            // Anchored centres snap to whole pixels.
            fuzzyCompare(label.y, (item.height - label.height) / 2, 0.5)
        } else {
            compare(subtitle.y + subtitle.height, item.height)
            compare(label.y + label.height, subtitle.y)
        }
        compare(item.truncated, data.truncated)
    }

    function test_subtitleMovesTitle() {
        const item = createTemporaryObject(titleSubtitleComponent, testCase, { width: 300, height: 100 })
        const label = labelOf(item)
        const centred = (100 - label.height) / 2
        fuzzyCompare(label.y, centred, 0.5)
        item.subtitle = "Subtitle"
        compare(label.y + label.height, subtitleOf(item).y)
        item.subtitle = ""
        fuzzyCompare(label.y, centred, 0.5)
    }

    function test_colours() {
        const item = createTemporaryObject(titleSubtitleComponent, testCase, { subtitle: "Sub" })
        const theme = item.Theme
        compare(item.color, theme.textColor)
        compare(item.subtitleColor, ColorUtils.linearInterpolation(theme.textColor, theme.backgroundColor, 0.3))

        item.color = "#ff0000"
        compare(item.subtitleColor, ColorUtils.linearInterpolation("#ff0000", theme.backgroundColor, 0.3))
        compare(labelOf(item).color, Qt.color("#ff0000"))

        const plain = createTemporaryObject(titleSubtitleComponent, testCase, { subtitle: "Sub", selected: true })
        compare(plain.color, plain.Theme.highlightedTextColor)
        compare(plain.subtitleColor, plain.Theme.highlightedTextColor)
        compare(subtitleOf(plain).color, plain.Theme.highlightedTextColor)
    }

    function test_lines() {
        const item = createTemporaryObject(titleSubtitleComponent, testCase, { subtitle: "Sub" })
        for (const line of [labelOf(item), subtitleOf(item)]) {
            compare(line.horizontalAlignment, Text.AlignLeft)
            compare(line.renderType, Text.NativeRendering)
        }
        compare(labelOf(item).Accessible.ignored, true)
        compare(labelOf(item).font, item.Theme.defaultFont)
        compare(subtitleOf(item).font, item.Theme.smallFont)
        item.elide = Text.ElideMiddle
        item.wrapMode = Text.Wrap
        compare(subtitleOf(item).elide, Text.ElideMiddle)
        compare(labelOf(item).wrapMode, Text.Wrap)
    }

    SignalSpy {
        id: linkSpy
        signalName: "linkActivated"
    }

    function test_links_data() {
        return [
            { tag: "subtitle", title: "Title", subtitle: "<a href=\"https://example.org/sub\">link</a>", line: 1, link: "https://example.org/sub" },
            { tag: "title", title: "<a href=\"https://example.org/title\">link</a>", subtitle: "Sub", line: 0, link: "https://example.org/title" },
        ]
    }

    function test_links(data) {
        const item = createTemporaryObject(titleSubtitleComponent, testCase, { title: data.title, subtitle: data.subtitle, width: 300 })
        linkSpy.target = item
        linkSpy.clear()
        const line = data.line === 0 ? labelOf(item) : subtitleOf(item)
        mouseClick(line, 5, line.height / 2)
        compare(linkSpy.count, 1)
        compare(linkSpy.signalArguments[0][0], data.link)
    }
}
