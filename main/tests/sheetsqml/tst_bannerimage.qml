import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.testsupport
import "qrc:/qt/qml/org/vyx/tessaryn/private" as Private

TestCase {
    id: testCase
    name: "BannerImage"
    width: 600
    height: 600
    visible: true
    when: windowShown

    readonly property url bannerSource: Qt.resolvedUrl("data/banner.png")

    Component {
        id: bannerComponent
        Private.BannerImage {
            width: 300
            height: 150
            corners {
                topLeftRadius: 1
                topRightRadius: 2
                bottomLeftRadius: 3
                bottomRightRadius: 4
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Harness.reset();
    }

    function parts(banner) {
        // The frame of the image is a shadowed rectangle too.
        const shade = banner.children.find(item => item instanceof Tessaryn.ShadowedRectangle
            && !(item instanceof Tessaryn.ShadowedTexture));
        const row = banner.children.find(item => item instanceof RowLayout);
        const heading = row.children.find(item => item instanceof Tessaryn.Heading);
        const icon = row.children.find(item => item instanceof Tessaryn.Icon);
        return { shade, row, heading, icon };
    }

    function makeBanner(properties) {
        const banner = createTemporaryObject(bannerComponent, testCase, properties);
        if (properties.source) {
            tryCompare(banner.sourceSize, "width", 400);
        }
        return banner;
    }

    function test_defaults() {
        const banner = makeBanner({});
        compare(banner.fillMode, Image.PreserveAspectCrop);
        verify(banner.asynchronous);
        compare(banner.color, Qt.rgba(0, 0, 0, 0));
        compare(banner.titleAlignment, Qt.AlignTop | Qt.AlignLeft);
        compare(banner.titleLevel, 1);
        compare(banner.titleWrapMode, Text.NoWrap);
        compare(banner.leftPadding, 8);
        verify(banner.Layout.fillWidth);
        verify(banner.empty);
        compare(banner.Layout.minimumHeight, 0);
        compare(banner.Layout.preferredHeight, 0);
        compare(banner.implicitWidth, 0);
    }

    // What shows, in which colour, and how high it asks to be.
    function test_content_data() {
        return [
            { tag: "title", properties: { title: "Title" }, heading: true, white: false, shade: false, fromTitle: true },
            { tag: "image", properties: { source: testCase.bannerSource }, heading: false, shade: false, fromTitle: false },
            { tag: "image and title", properties: { source: testCase.bannerSource, title: "Title" }, heading: true, white: true, shade: true, fromTitle: false },
        ];
    }

    function test_content(data) {
        const banner = makeBanner(data.properties);
        const { shade, row, heading } = parts(banner);
        compare(heading.visible, data.heading);
        compare(shade.visible, data.shade);
        verify(!banner.empty);
        if (data.heading) {
            compare(heading.color, data.white ? Qt.color("white") : banner.Tessaryn.Theme.textColor);
        }
        if (data.shade) {
            compare(shade.opacity, 0.5);
            compare(shade.color, Qt.color("black"));
            compare(shade.height, row.height * 1.5);
            compare(shade.width, banner.width);
        }
        if (data.fromTitle) {
            compare(banner.Layout.minimumHeight, row.implicitHeight + 8);
            compare(banner.Layout.preferredHeight, row.implicitHeight + 8);
            compare(banner.implicitWidth, Math.trunc(row.implicitWidth));
        } else {
            // The width's share of the image's ratio.
            compare(banner.Layout.preferredHeight, 150);
            banner.width = 200;
            compare(banner.Layout.preferredHeight, 100);
        }
    }

    // Until the image has a size, the banner asks for its title alone.
    function test_notLoaded() {
        ignoreWarning(/Cannot open/);
        const banner = createTemporaryObject(bannerComponent, testCase, { title: "Title", source: "file:///nonexistent/banner.png" });
        const { row } = parts(banner);
        const image = banner.children.find(item => item instanceof Image);
        tryCompare(image, "status", Image.Error);
        compare(banner.sourceSize.width, 0);
        compare(banner.Layout.preferredHeight, row.implicitHeight + 8);
        compare(banner.Layout.preferredHeight, banner.Layout.minimumHeight);
    }

    // The shade is capped at the banner's height.
    function test_shadeCapped() {
        const banner = makeBanner({ source: testCase.bannerSource, title: "Title", topPadding: 0, bottomPadding: 0 });
        const { shade, row } = parts(banner);
        banner.height = row.implicitHeight;
        compare(row.height, banner.height);
        compare(shade.height, banner.height);
    }

    // Where the title row and the shade go for each alignment; top wins
    // over centre over bottom, right over centre over left.
    function test_alignment_data() {
        return [
            { tag: "top left", alignment: Qt.AlignTop | Qt.AlignLeft, row: "top left", shade: "top", radii: [1, 2, 0, 0] },
            { tag: "bottom right", alignment: Qt.AlignBottom | Qt.AlignRight, row: "bottom right", shade: "bottom", radii: [0, 0, 3, 4] },
            { tag: "centre", alignment: Qt.AlignVCenter | Qt.AlignHCenter, row: "centre centre", shade: "centre", radii: [0, 0, 0, 0] },
            { tag: "top and bottom", alignment: Qt.AlignTop | Qt.AlignBottom | Qt.AlignLeft, row: "top left", shade: "top", radii: [1, 2, 3, 4] },
            { tag: "right over centre", alignment: Qt.AlignTop | Qt.AlignRight | Qt.AlignHCenter, row: "top right", shade: "top", radii: [1, 2, 0, 0] },
            { tag: "no vertical flag", alignment: Qt.AlignLeft, row: "none left", shade: "none", radii: [0, 0, 0, 0] },
        ];
    }

    function test_alignment(data) {
        const banner = makeBanner({ source: testCase.bannerSource, title: "Title" });
        const { shade, row } = parts(banner);
        const before = { row: row.y, shade: shade.y };
        banner.titleAlignment = data.alignment;
        const [vertical, horizontal] = data.row.split(" ");
        const verticalY = {
            top: 8,
            bottom: banner.height - 8 - row.height,
            centre: (banner.height - row.height) / 2,
            none: before.row,
        };
        // Centring anchors keep to whole pixels.
        fuzzyCompare(row.y, verticalY[vertical], 0.5);
        const horizontalX = { left: 8, right: banner.width - 8 - row.width, centre: (banner.width - row.width) / 2 };
        fuzzyCompare(row.x, horizontalX[horizontal], 0.5);
        const shadeY = {
            top: 0,
            bottom: banner.height - shade.height,
            centre: (banner.height - shade.height) / 2,
            none: before.shade,
        };
        fuzzyCompare(shade.y, shadeY[data.shade], 0.5);
        compare(shade.x, 0);
        compare(shade.visible, data.shade !== "none");
        compare([shade.corners.topLeftRadius, shade.corners.topRightRadius,
                 shade.corners.bottomLeftRadius, shade.corners.bottomRightRadius], data.radii);
    }

    // A valid icon narrows the paddings; an empty one hides.
    function test_titleIcon() {
        const banner = makeBanner({ title: "Title", titleIcon: "document-open" });
        const { icon, row } = parts(banner);
        verify(icon.visible);
        verify(!icon.isMask);
        compare(icon.width, 48);
        compare(banner.leftPadding, 8);
        compare(banner.topPadding, 8);
        compare(row.x, 8);
        verify(!banner.empty);
        banner.titleIcon = "";
        verify(!icon.visible);
        compare(banner.leftPadding, 8);
        banner.titleIcon = undefined;
        verify(!icon.visible);
    }

    // The box sits at the top right and reports toggles; checked stays
    // as the owner sets it.
    function test_checkBox() {
        const banner = makeBanner({ title: "A title long enough to need the whole width of the banner and more" });
        const { row } = parts(banner);
        compare(row.width, 300 - 16);
        banner.checkable = true;
        const box = banner.children.find(item => item instanceof Loader).item;
        verify(box instanceof T.CheckBox);
        compare(box.mapToItem(banner, 0, 0).y, 8);
        compare(box.mapToItem(banner, box.width, 0).x, 300);
        compare(row.width, 300 - 16 - 8);
        const spy = signalSpy.createObject(banner, { target: banner, signalName: "toggled" });
        mouseClick(box);
        compare(spy.count, 1);
        compare(spy.signalArguments[0][0], true);
        verify(!banner.checked);
        verify(!box.checked);
        banner.checked = true;
        verify(box.checked);
        mouseClick(box);
        compare(spy.signalArguments[1][0], false);
        verify(banner.checked);
        banner.checkable = false;
        compare(banner.children.find(item => item instanceof Loader).item, null);
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
