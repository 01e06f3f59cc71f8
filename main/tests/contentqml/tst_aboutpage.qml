import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport
import org.vyx.tessaryn.contenttest

TestCase {
    id: testCase
    name: "AboutPage"
    width: 900
    height: 700
    visible: true
    when: windowShown

    readonly property var about: ({
        displayName: "Sample",
        version: "1.2",
        shortDescription: "A sample application",
        productName: "app",
        bugAddress: "submit@bugs.vyx.org",
        homepage: "",
        otherText: "",
        copyrightStatement: "",
        licenses: [{ name: "GPL", text: "The GPL text" }, { name: "MIT", text: "The MIT text" }],
        components: [],
        authors: [{ name: "Ann" }],
        credits: [],
        translators: [],
        desktopFileName: "org.example.sample"
    })

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 800
            height: 600
            pageStack.initialPage: AboutPage {
                aboutData: testCase.about
            }
        }
    }

    Component {
        id: pageComponent
        AboutPage {}
    }

    function init() {
        failOnWarning(/.?/)
        Harness.useShortDurations(1)
    }

    function cleanup() {
        Harness.reset()
    }

    function findAll(item, test) {
        let found = []
        for (const child of item.children) {
            if (test(child)) {
                found.push(child)
            }
            found = found.concat(findAll(child, test))
        }
        return found
    }

    function byText(item, text) {
        return findAll(item, child => child.text === text)[0] ?? null
    }

    function aboutItemOf(page) {
        return findAll(page, child => child instanceof AboutItem)[0]
    }

    function test_licenseSheet() {
        const window = createTemporaryObject(windowComponent, testCase)
        verify(window)
        tryVerify(() => window.pageStack.currentItem instanceof AboutPage)
        const page = window.pageStack.currentItem
        compare(page.title, "About Sample")
        waitForRendering(page)
        const item = aboutItemOf(page)
        verify(item._usePageStack)
        verify(!byText(item, "License: GPL").visible)

        const overlay = QQC2.Overlay.overlay
        for (const license of testCase.about.licenses) {
            const link = byText(item, license.name)
            verify(link instanceof LinkButton)
            verify(link.visible)
            mouseClick(link)
            let label = null
            tryVerify(() => {
                label = findAll(page.QQC2.Overlay.overlay ?? overlay,
                                child => child instanceof SelectableLabel && child.text === license.text)[0] ?? null
                return label !== null && label.visible
            })
            verify(label.selectByMouse)
            const titled = byText(page.QQC2.Overlay.overlay ?? overlay, license.name)
            verify(titled && titled !== link, "sheet titled " + license.name)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !label.visible)
        }
    }

    function test_outsideShell() {
        const page = createTemporaryObject(pageComponent, testCase, { aboutData: testCase.about, width: 800, height: 600 })
        verify(page)
        waitForRendering(page)
        const item = aboutItemOf(page)
        verify(!item._usePageStack)
        verify(byText(item, "License: GPL").visible)
        verify(!byText(item, "GPL").visible)
    }

    function test_forwarded() {
        const page = createTemporaryObject(pageComponent, testCase, { aboutData: testCase.about, width: 800, height: 600 })
        const item = aboutItemOf(page)
        page.getInvolvedUrl = "https://involved.example/"
        page.donateUrl = "https://donate.example/"
        page.loadAvatars = true
        compare(item.getInvolvedUrl, page.getInvolvedUrl)
        compare(item.donateUrl, page.donateUrl)
        verify(item.loadAvatars)
        compare(item.aboutData, testCase.about)
    }

    function test_wideMode() {
        const page = createTemporaryObject(pageComponent, testCase, { aboutData: testCase.about, width: 800, height: 600 })
        const item = aboutItemOf(page)
        waitForRendering(page)
        verify(item.implicitWidth > 0)
        page.width = item.implicitWidth + 10
        tryVerify(() => item.wideMode)
        const label = byText(item, "Ann")
        page.width = item.implicitWidth - 1
        tryVerify(() => !item.wideMode)
        // One column: the section heading stands above its rows, flush left.
        const heading = byText(item, "Authors")
        tryVerify(() => heading.mapToItem(item, 0, 0).y + heading.height <= label.mapToItem(item, 0, 0).y)
    }

    readonly property var linkedAbout: ({
        displayName: "Sample",
        version: "1.2",
        shortDescription: "A sample application",
        productName: "app",
        bugAddress: "submit@bugs.vyx.org",
        homepage: "https://example.org/sample",
        otherText: "",
        copyrightStatement: "© 2026 The authors of the sample application",
        licenses: [{ name: "GPL", text: "The GPL text" }],
        components: [],
        authors: [{ name: "Ann", task: "Maintainer", emailAddress: "ann@example.org" }],
        credits: [],
        translators: [],
        desktopFileName: "org.example.sample"
    })

    // A list page with the about page pushed beside it.
    Component {
        id: besideListComponent
        ApplicationWindow {
            property alias aboutComponent: aboutComponent

            height: 700
            pageStack.initialPage: Page {
                title: "List"
            }

            Component {
                id: aboutComponent
                AboutPage {
                    aboutData: testCase.linkedAbout
                }
            }
        }
    }

    // Where the text of a label starts, in the coordinates of the item.
    function textLeft(label, item) {
        const offsets = { [Text.AlignLeft]: 0, [Text.AlignHCenter]: 0.5, [Text.AlignRight]: 1 }
        const offset = (label.width - label.contentWidth) * offsets[label.effectiveHorizontalAlignment]
        return label.mapToItem(item, offset, 0).x
    }

    function test_geometryInColumn_data() {
        return [
            { tag: "wide column", width: 1280 },
            { tag: "560-px column", width: 920 }
        ]
    }

    // The content stands centred in the page's column and wholly inside it,
    // the links and the mail button in line with the texts of their rows.
    function test_geometryInColumn(data) {
        const window = createTemporaryObject(besideListComponent, testCase, { width: data.width })
        verify(window)
        window.pageStack.push(window.aboutComponent)
        tryVerify(() => window.pageStack.currentItem instanceof AboutPage)
        const page = window.pageStack.currentItem
        waitForRendering(page)
        const column = page.mapToItem(window.contentItem, 0, 0, page.width, page.height)
        fuzzyCompare(column.x, 360, 1, "the list page keeps its column")
        fuzzyCompare(column.width, data.width - 360, 1)
        const item = aboutItemOf(page)
        tryVerify(() => item.implicitWidth > 0)
        const itemBox = item.mapToItem(window.contentItem, 0, 0, item.width, item.height)

        // A section heading spans the form's columns: the extent of the content.
        const copyright = byText(item, "Copyright")
        tryVerify(() => {
            const box = copyright.mapToItem(window.contentItem, 0, 0, copyright.width, copyright.height)
            return Math.abs(box.x + box.width / 2 - (itemBox.x + itemBox.width / 2)) <= 1
        }, 1000, "the content is centred in its column")
        for (const text of ["Sample 1.2", "Copyright", "© 2026 The authors of the sample application",
                            "https://example.org/sample", "License:", "GPL", "Ann (Maintainer)", "Authors"]) {
            const shown = byText(item, text)
            verify(shown && shown.visible, text)
            const box = shown.mapToItem(window.contentItem, 0, 0, shown.width, shown.height)
            verify(box.x >= column.x - 0.5 && box.x + box.width <= column.x + column.width + 0.5,
                   text + " at " + box.x + "+" + box.width + " inside the column " + column.x + "+" + column.width)
        }

        // The homepage link starts where the copyright statement starts, the
        // license name right after "License:".
        const statement = byText(item, "© 2026 The authors of the sample application")
        const homepage = byText(item, "https://example.org/sample")
        fuzzyCompare(textLeft(homepage, item), textLeft(statement, item), 1, "homepage link in line")
        const licenseLabel = byText(item, "License:")
        const licenseLink = byText(item, "GPL")
        const licenseGap = textLeft(licenseLink, item) - licenseLabel.mapToItem(item, licenseLabel.width, 0).x
        verify(licenseGap >= 0 && licenseGap <= Units.largeSpacing, "license name after its label: " + licenseGap)

        // The mail button sits on the person's row, inside the content.
        const person = byText(item, "Ann (Maintainer)")
        const mail = findAll(item, child => child instanceof QQC2.ToolButton && child.icon.name === "mail-sent")[0]
        verify(mail && mail.visible)
        const contentBox = copyright.mapToItem(item, 0, 0, copyright.width, copyright.height)
        const mailBox = mail.mapToItem(item, 0, 0, mail.width, mail.height)
        const personBox = person.mapToItem(item, 0, 0, person.width, person.height)
        verify(mailBox.x >= personBox.x + personBox.width - 0.5, "after the name")
        verify(mailBox.x + mailBox.width <= contentBox.x + contentBox.width + 0.5, "inside the content")
        fuzzyCompare(mailBox.y + mailBox.height / 2, personBox.y + personBox.height / 2, 1, "on the name's line")
    }
}
