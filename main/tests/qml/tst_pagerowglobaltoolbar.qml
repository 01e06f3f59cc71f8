import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// The global toolbar settings a page row holds for its pages and headers.
TestCase {
    id: testCase
    name: "PageRowGlobalToolBar"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: rowComponent
        PageRow {
            height: 300
            columnView.scrollDuration: 0
        }
    }
    Component {
        id: pageComponent
        QQC2.Page {}
    }

    function init() {
        failOnWarning(/.?/)
        // Titles and breadcrumbs are 17 * 1.8 + 8 = 38.6 high, stored as 38;
        // toolbars 32 + 8.
        Harness.setUnits({ gridUnit: 17, smallSpacing: 4 })
    }

    function cleanup() {
        Harness.reset()
    }

    function makeRow(pages, width, style) {
        const row = createTemporaryObject(rowComponent, testCase, { width: width })
        for (let i = 0; i < pages; ++i) {
            row.push(pageComponent)
        }
        if (style !== undefined) {
            row.globalToolBar.style = style
        }
        return row
    }

    function test_style_data() {
        const toolBarHeight = Units.iconSizes.medium + 8
        return [
            { tag: "desktop, one page, Auto", mobile: false, pages: 1, width: 800,
              style: ApplicationHeaderStyle.Auto, actual: ApplicationHeaderStyle.ToolBar, height: toolBarHeight },
            { tag: "desktop, two pages, Auto", mobile: false, pages: 2, width: 800,
              style: ApplicationHeaderStyle.Auto, actual: ApplicationHeaderStyle.ToolBar, height: toolBarHeight },
            { tag: "mobile, no page, Auto", mobile: true, pages: 0, width: 800,
              style: ApplicationHeaderStyle.Auto, actual: ApplicationHeaderStyle.Breadcrumb, height: 38 },
            { tag: "mobile, one page, Auto", mobile: true, pages: 1, width: 800,
              style: ApplicationHeaderStyle.Auto, actual: ApplicationHeaderStyle.Breadcrumb, height: 38 },
            { tag: "mobile, two pages, Auto", mobile: true, pages: 2, width: 800,
              style: ApplicationHeaderStyle.Auto, actual: ApplicationHeaderStyle.Titles, height: 38 },
            { tag: "mobile, two pages, narrow, Auto", mobile: true, pages: 2, width: 679,
              style: ApplicationHeaderStyle.Auto, actual: ApplicationHeaderStyle.Breadcrumb, height: 38 },
            { tag: "mobile, two pages, default", mobile: true, pages: 2, width: 800,
              actual: ApplicationHeaderStyle.None, height: 38 },
            { tag: "desktop, one page, Breadcrumb", mobile: false, pages: 1, width: 800,
              style: ApplicationHeaderStyle.Breadcrumb, actual: ApplicationHeaderStyle.Breadcrumb, height: 38 },
            { tag: "desktop, two pages, Titles", mobile: false, pages: 2, width: 800,
              style: ApplicationHeaderStyle.Titles, actual: ApplicationHeaderStyle.Titles, height: 38 },
            { tag: "mobile, one page, ToolBar", mobile: true, pages: 1, width: 800,
              style: ApplicationHeaderStyle.ToolBar, actual: ApplicationHeaderStyle.ToolBar, height: toolBarHeight },
        ]
    }

    function test_style(data) {
        if (!data.mobile) {
            Harness.setDesktop()
        }
        const row = makeRow(data.pages, data.width, data.style)
        const group = row.globalToolBar
        compare(group.style, data.style === undefined ? ApplicationHeaderStyle.None : data.style)
        compare(group.actualStyle, data.actual)
        compare(group.preferredHeight, data.height)
        compare(group.maximumHeight, data.height)
        compare(group.showNavigationButtons, data.mobile
                ? ApplicationHeaderStyle.NoNavigationButtons
                : ApplicationHeaderStyle.ShowBackButton | ApplicationHeaderStyle.ShowForwardButton)
    }

    // Auto follows the row and the platform as they change.
    function test_autoFollows() {
        const row = makeRow(1, 800, ApplicationHeaderStyle.Auto)
        const group = row.globalToolBar
        compare(group.actualStyle, ApplicationHeaderStyle.Breadcrumb)
        row.push(pageComponent)
        compare(group.actualStyle, ApplicationHeaderStyle.Titles)
        row.width = 600
        compare(group.actualStyle, ApplicationHeaderStyle.Breadcrumb)
        Harness.setDesktop()
        compare(group.actualStyle, ApplicationHeaderStyle.ToolBar)
        compare(group.preferredHeight, Units.iconSizes.medium + 8)
        compare(group.showNavigationButtons,
                ApplicationHeaderStyle.ShowBackButton | ApplicationHeaderStyle.ShowForwardButton)
    }

    // Heights follow the units, truncated: 32.4 + 8 is stored as 40.
    function test_heightsFollowUnits() {
        const row = makeRow(1, 800, ApplicationHeaderStyle.Breadcrumb)
        const group = row.globalToolBar
        compare(group.preferredHeight, 38)
        compare(group.titleLeftPadding, 17)
        Harness.setUnits({ gridUnit: 18 })
        compare(group.preferredHeight, 40)
        compare(group.maximumHeight, 40)
        compare(group.minimumHeight, 0)
        compare(group.titleLeftPadding, 18)
        group.maximumHeight = 60
        Harness.setUnits({ gridUnit: 20 })
        compare(group.preferredHeight, 44)
        compare(group.maximumHeight, 60)
    }

    // With no toolbar loaded, the row publishes what an absent one takes.
    function test_withoutToolBar() {
        const row = makeRow(2, 800)
        const group = row.globalToolBar
        compare(group.leftReservedSpace, 0)
        compare(group.rightReservedSpace, 0)
        compare(group.height, 0)
        compare(group.leftHandleAnchor, null)
        compare(group.rightHandleAnchor, null)
        let refused = false
        try {
            row.globalToolBar = null
        } catch (error) {
            refused = true
        }
        verify(refused)
        compare(row.globalToolBar, group)
    }
}
