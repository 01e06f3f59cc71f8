import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport
import org.vyx.tessaryn.contenttest

TestCase {
    id: testCase
    name: "AboutItem"
    width: 900
    height: 1400
    visible: true
    when: windowShown

    // About data as an application would hand it over; `changes` replaces
    // single members.
    function aboutData(changes) {
        const data = {
            displayName: "Sample",
            version: "1.2",
            shortDescription: "A sample application",
            productName: "app/core",
            bugAddress: "submit@bugs.vyx.org",
            homepage: "https://sample.example/",
            otherText: "",
            copyrightStatement: "© 2026 Sample authors",
            licenses: [{ name: "GPL", text: "The GPL text", spdx: "GPL-3.0" }],
            components: [{ name: "zlib", version: "1.3" }, { name: "bare", version: "" }],
            authors: [{ name: "Ann", task: "Maintainer" }],
            credits: [{ name: "Ben" }],
            translators: [{ name: "Cy" }],
            desktopFileName: "org.vyx.sample",
            programLogo: undefined,
            programIconName: "sample",
            componentName: "sample"
        };
        return Object.assign(data, changes ?? {});
    }

    Component {
        id: itemComponent
        AboutItem {
            width: 900
        }
    }

    function init() {
        failOnWarning(/.?/)
        Harness.useShortDurations(1)
        External.clear()
    }

    function cleanup() {
        Harness.reset()
    }

    function createItem(changes) {
        const item = createTemporaryObject(itemComponent, testCase, { aboutData: aboutData(changes) })
        verify(item)
        waitForRendering(item)
        return item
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
        const found = findAll(item, child => child.text === text)
        return found.length > 0 ? found[0] : null
    }

    function visibleTexts(item) {
        return findAll(item, child => child.visible && typeof child.text === "string" && child.text.length > 0
                                      && child instanceof Text)
            .map(child => child.text)
    }

    function test_defaultLinks_data() {
        return [
            { tag: "maker's own", desktopFileName: "org.vyx.sample", shown: true },
            { tag: "other", desktopFileName: "org.example.sample", shown: false },
            { tag: "letter case", desktopFileName: "Org.Vyx.sample", shown: false },
            { tag: "prefix without dot", desktopFileName: "org.vyxsample", shown: false },
        ]
    }

    function test_defaultLinks(data) {
        const item = createItem({ desktopFileName: data.desktopFileName })
        const involved = byText(item, "Get Involved")
        const donate = byText(item, "Donate")
        compare(involved.visible, data.shown)
        compare(donate.visible, data.shown)
        compare(item.getInvolvedUrl.toString(), data.shown ? "https://community.vyx.org/Get_Involved" : "")
        compare(item.donateUrl.toString(), data.shown ? "https://vyx.org/community/donations" : "")
        if (data.shown) {
            mouseClick(donate)
            compare(External.openedUrls, ["https://vyx.org/community/donations"])
        }

        // An assigned link stands whatever the identifier.
        item.donateUrl = "https://donate.example/"
        verify(donate.visible)
        compare(donate.url, "https://donate.example/")
    }

    function test_bugLink_data() {
        const tracker = "https://bugs.vyx.org/enter_bug.cgi?format=guided"
        return [
            { tag: "product and component", productName: "app/core",
              link: tracker + "&product=app&version=1.2&component=core" },
            { tag: "product alone", productName: "app", link: tracker + "&product=app&version=1.2" },
            { tag: "three parts", productName: "app/core/extra", link: tracker + "&product=app&version=1.2" },
            { tag: "values encoded", productName: "a&b=c/d#e", version: "1 2?x",
              link: tracker + "&product=a%26b%3Dc&version=1%202%3Fx&component=d%23e" },
            { tag: "own tracker", bugAddress: "https://own.example/bugs?x=1&y=2",
              link: "https://own.example/bugs?x=1&y=2" },
            { tag: "empty", bugAddress: "", link: "" },
        ]
    }

    function test_bugLink(data) {
        const changes = { productName: data.productName ?? "app/core" }
        if (data.version !== undefined) {
            changes.version = data.version
        }
        if (data.bugAddress !== undefined) {
            changes.bugAddress = data.bugAddress
        }
        const item = createItem(changes)
        const button = byText(item, "Report a Bug")
        compare(button.url, data.link)
        compare(button.visible, data.link.length > 0)
        if (button.visible) {
            mouseClick(button)
            compare(External.openedUrls, [data.link])
        }
    }

    function test_personRows() {
        const item = createItem({
            authors: [{ name: "Ann", task: "Maintainer" },
                      { name: "Bob", task: "", emailAddress: "bob?cc=eve@x.example&body=hi#a",
                        webAddress: "https://bob.example/" }],
        })
        const ann = byText(item, "Ann (Maintainer)")
        verify(ann && ann.visible)
        compare(findAll(ann.parent, child => child instanceof QQC2.ToolButton && child.visible).length, 0)

        const bob = byText(item, "Bob")
        verify(bob && bob.visible)
        const buttons = findAll(bob.parent, child => child instanceof QQC2.ToolButton && child.visible)
        compare(buttons.map(button => button.icon.name), ["mail-sent", "globe"])
        compare(buttons[0].QQC2.ToolTip.text, "Send an email to bob?cc=eve@x.example&body=hi#a")
        compare(buttons[1].QQC2.ToolTip.text, "https://bob.example/")

        // The address stays one address: nothing after it becomes a header,
        // a body or a fragment.
        mouseClick(buttons[0])
        mouseClick(buttons[1])
        compare(External.openedUrls, ["mailto:bob%3Fcc%3Deve@x.example%26body%3Dhi%23a", "https://bob.example/"])
    }

    function test_avatars() {
        let item = createItem()
        verify(!item.__hasAvatars)
        verify(!byText(item, "Show author photos").visible)

        item = createItem({
            authors: [{ name: "Ann", avatarUrl: Qt.resolvedUrl("missing-ann.png") },
                      { name: "Al" }],
            credits: [{ name: "Ben", avatarUrl: Qt.resolvedUrl("missing-ben.png") + "?s=10&x=1" }],
            translators: [{ name: "Cy", avatarUrl: "" }],
        })
        verify(item.__hasAvatars)
        const icons = findAll(item, child => child instanceof Icon && child.fallback === "user")
        compare(icons.length, 4)
        compare(icons.map(icon => String(icon.source)), ["user", "user", "user", "user"])

        const box = byText(item, "Show author photos")
        verify(box.visible)
        mouseClick(box)
        verify(item.loadAvatars)
        compare(icons[0].width, 32)
        compare(String(icons[0].source), Qt.resolvedUrl("missing-ann.png") + "?s=32")
        compare(String(icons[1].source), "user")
        compare(String(icons[2].source), Qt.resolvedUrl("missing-ben.png") + "?s=10&x=1&s=32")
        compare(String(icons[3].source), "user")

        mouseClick(box)
        verify(!item.loadAvatars)
        compare(icons.map(icon => String(icon.source)), ["user", "user", "user", "user"])

        // Set by the application, the check box follows.
        item.loadAvatars = true
        verify(box.checked)
    }

    function test_sections_data() {
        return [
            { tag: "all lists", changes: {}, headings: ["Authors", "Credits", "Translators"] },
            { tag: "no credits or translators", changes: { credits: [], translators: [] },
              headings: ["Authors"] },
            { tag: "no authors", changes: { authors: [] }, headings: ["Credits", "Translators"] },
        ]
    }

    function test_sections(data) {
        const item = createItem(data.changes)
        for (const heading of ["Authors", "Credits", "Translators"]) {
            compare(byText(item, heading).visible, data.headings.includes(heading), heading)
        }
        verify(byText(item, "Copyright").visible)
        verify(byText(item, "Libraries in use").visible)
    }

    function test_texts() {
        const item = createItem({ otherText: "Built with care" })
        const texts = visibleTexts(item)
        for (const expected of ["Sample 1.2", "A sample application", "Built with care", "© 2026 Sample authors",
                                "https://sample.example/", "License: GPL", "zlib 1.3", "bare"]) {
            verify(texts.includes(expected), expected)
        }
        for (const line of Settings.information) {
            verify(texts.includes(line), line)
        }
        verify(!byText(item, "GPL").visible, "no license link outside a page stack")
        const libraries = texts.indexOf(Settings.information[0])
        verify(libraries >= 0 && libraries < texts.indexOf("zlib 1.3"))

        const empty = createItem({ otherText: "", copyrightStatement: "", homepage: "" })
        const emptyTexts = visibleTexts(empty)
        verify(!emptyTexts.includes("© 2026 Sample authors"))
        verify(!emptyTexts.includes("https://sample.example/"))
    }

    function test_icon_data() {
        return [
            { tag: "logo", changes: { programLogo: "logo-icon" }, source: "logo-icon" },
            { tag: "icon name", changes: {}, source: "sample" },
            { tag: "component name", changes: { programIconName: "" }, source: "sample" },
            { tag: "nothing", changes: { programIconName: null, componentName: "" }, source: "" },
        ]
    }

    function test_icon(data) {
        const item = createItem(data.changes)
        const icon = findAll(item, child => child instanceof Icon && child.fallback !== "user")[0]
        compare(String(icon.source), data.source)
        compare(icon.height, Units.iconSizes.huge)
        compare(icon.width, icon.height)
    }

    Component {
        id: extendedComponent
        AboutItem {
            width: 900
            QQC2.Label {
                text: "Extra"
            }
        }
    }

    function test_content() {
        const item = createTemporaryObject(extendedComponent, testCase, { aboutData: aboutData() })
        const extra = byText(item, "Extra")
        tryVerify(() => extra.visible && extra.width > 0)
        tryVerify(() => extra.mapToItem(item, 0, 0).y > byText(item, "Cy").mapToItem(item, 0, 0).y)
    }
}
