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
}
