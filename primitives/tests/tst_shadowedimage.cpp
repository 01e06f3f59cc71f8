/*
 * Loads ShadowedImage into a Scene and compares the state of its inner items, and pixels of the
 * grabbed window, with what the renderer in use should give. initTestCase() writes the small test
 * images first, and load() puts one of them into a document with a fixed frame. parts() then
 * splits the root into its children, and software() picks the expectation where the two renderers
 * differ. The pixel positions in the tests follow from the position, border and radius set in
 * load().
 */
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

#include "scene.h"
#include "shadowedtexture.h"

using namespace Qt::StringLiterals;

namespace
{
// Image.status
enum Status { Null, Ready, Loading, Error };
// Image.PreserveAspectCrop
constexpr int preserveAspectCrop = 2;

// Read as a property because the class behind Image is private to Qt. The numbers match the Status
// enum above: Null is 0, Ready 1, Loading 2 and Error 3.
int status(const QQuickItem *image)
{
    return image->property("status").toInt();
}
}

// ShadowedImage on the scene graph and under the software renderer (one
// process each).
class ShadowedImageTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Filled in initTestCase(). The files live as long as m_folder, which removes the directory
    // when the test object is destroyed.
    QUrl m_red;
    QUrl m_blue;
    QUrl m_halfRed;

    // Transparent on its right half when asked.
    QUrl writeImage(const QString &name, const QColor &color, bool halfTransparent = false)
    {
        // The format needs an alpha channel, or the transparent half could not be stored.
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(color);
        if (halfTransparent) {
            for (int y = 0; y < image.height(); ++y) {
                // With a width of 64, columns 32 to 63 are cleared and 0 to 31 keep the colour.
                for (int x = image.width() / 2; x < image.width(); ++x) {
                    image.setPixelColor(x, y, Qt::transparent);
                }
            }
        }
        const QString path = m_folder.filePath(name);
        // The .png suffix selects the format, which is lossless and keeps alpha, so the colours
        // can be compared after loading.
        image.save(path);
        return QUrl::fromLocalFile(path);
    }

    // The three children: the image, its texture source and the frame.
    struct Parts {
        QQuickItem *image = nullptr;
        QQuickItem *textureSource = nullptr;
        ShadowedTexture *frame = nullptr;
    };

    static Parts parts(QQuickItem *root)
    {
        const QList<QQuickItem *> children = root->childItems();
        // With another number of children all three pointers stay null; frame alone is null if the
        // third child is of another class. The mapping goes by position, so it depends on the
        // order of the children in ShadowedImage.
        if (children.size() != 3) {
            return {};
        }
        return {children.at(0), children.at(1), qobject_cast<ShadowedTexture *>(children.at(2))};
    }

    static bool software(const Scene &scene)
    {
        return scene.window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    }

    // A 100 x 100 image at (50, 50) with rounded corners and a 4 pixel
    // magenta border, on lime.
    bool load(Scene &scene, const QUrl &source, bool asynchronous = false)
    {
        // Both placeholders are filled by one arg() call, so a percent sign in the file path is
        // not taken for a placeholder.
        return scene.load(u"import org.vyx.tessaryn\n"
                          "ShadowedImage { x: 50; y: 50; width: 100; height: 100; radius: 30; color: \"lime\"; "
                          "border { width: 4; color: \"magenta\" } "
                          "asynchronous: %1; source: \"%2\" }"_s.arg(asynchronous ? u"true"_s : u"false"_s, source.toString())
                              .toUtf8());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_red = writeImage(u"red.png"_s, Qt::red);
        m_blue = writeImage(u"blue.png"_s, Qt::blue);
        m_halfRed = writeImage(u"halfred.png"_s, Qt::red, true);
    }

    void init()
    {
        // Turns a stray warning, such as one from a QML binding, into a failure. failedImage()
        // exempts its expected message with ignoreMessage().
        QTest::failOnWarning();
    }

    void aliases()
    {
        Scene scene;
        QVERIFY(scene.load("import org.vyx.tessaryn\nShadowedImage { radius: 4; border.width: 2; shadow.size: 3; corners.topLeftRadius: 5 }"));
        const Parts p = parts(scene.root.get());
        QVERIFY(p.frame);
        QCOMPARE(scene.root->property("color").value<QColor>(), QColor(Qt::white));
        QCOMPARE(p.frame->radius(), 4.0);
        // Compares pointers, not values: the group on the root is the very object of the frame, so
        // a write to border.width reaches the frame without a binding.
        QCOMPARE(scene.root->property("border").value<QObject *>(), p.frame->property("border").value<QObject *>());
        QCOMPARE(scene.root->property("shadow").value<QObject *>(), p.frame->property("shadow").value<QObject *>());
        QCOMPARE(scene.root->property("corners").value<QObject *>(), p.frame->property("corners").value<QObject *>());
        QCOMPARE(p.frame->property("border").value<QObject *>()->property("width").toReal(), 2.0);
        QCOMPARE(p.image->metaObject()->className(), "QQuickImage");
        // setProperty() returns false for a property the type does not declare, so the QVERIFY
        // also proves that the property exists.
        QVERIFY(scene.root->setProperty("fillMode", preserveAspectCrop));
        QCOMPARE(p.image->property("fillMode").toInt(), preserveAspectCrop);
        QVERIFY(scene.root->setProperty("sourceSize", QSize(8, 8)));
        QCOMPARE(p.image->property("sourceSize").toSize(), QSize(8, 8));
        QVERIFY(scene.root->setProperty("mipmap", true));
        QVERIFY(p.image->property("mipmap").toBool());
        QVERIFY(scene.root->setProperty("asynchronous", true));
        QVERIFY(p.image->property("asynchronous").toBool());
    }

    // On the scene graph the image is drawn inside the rounded frame and
    // hidden itself; in software it shows by itself, not covered by the
    // frame's colour. The frame's colour shows under transparent parts, and
    // the border around the image.
    void readyImage()
    {
        Scene scene;
        QVERIFY(load(scene, m_halfRed));
        const Parts p = parts(scene.root.get());
        // The image loads synchronously here, so it is ready as soon as load() returns and no
        // waiting is needed.
        QCOMPARE(status(p.image), Ready);
        QCOMPARE(p.frame->isSoftwareRendering(), software(scene));

        const QImage frame = scene.grab();
        // The item covers 50 to 150 in both directions, so its middle is at x = 100: 75 falls on
        // the red half and 125 on the transparent one, where lime, the same colour as Qt::green,
        // shows. The 4 pixel border spans 50 to 54 and 146 to 150, which takes in 51 and 148.
        COMPARE_PIXEL(frame, 75, 100, Qt::red);
        COMPARE_PIXEL(frame, 125, 100, Qt::green);
        COMPARE_PIXEL(frame, 51, 100, Qt::magenta);
        COMPARE_PIXEL(frame, 148, 100, Qt::magenta);
        if (software(scene)) {
            QCOMPARE(p.textureSource->property("hideSource").toBool(), false);
            QCOMPARE(p.frame->source(), nullptr);
            QVERIFY(p.image->isVisible());
        } else {
            // The corner arc has its centre at (80, 80) and a radius of 30. The point (52, 52)
            // checked below is about 39.6 away from it, so it lies outside the shape.
            QCOMPARE(p.textureSource->property("hideSource").toBool(), true);
            QCOMPARE(p.frame->source(), p.textureSource);
            // Rounded: the corner shows the window.
            COMPARE_PIXEL(frame, 52, 52, Qt::black);
        }
    }

    // A source that cannot be loaded shows the frame in its colour.
    void failedImage()
    {
        Scene scene;
        const QUrl missing = QUrl::fromLocalFile(m_folder.filePath(u"missing.png"_s));
        // Has to come before load(), because the synchronous load gives the warning at once. The
        // URL is escaped since its dots would otherwise match any character. The test also fails
        // if the message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Cannot open: "_s + QRegularExpression::escape(missing.toString())));
        QVERIFY(load(scene, missing));
        const Parts p = parts(scene.root.get());
        QCOMPARE(status(p.image), Error);
        // Null under both renderers, so there is no need to ask software() here.
        QCOMPARE(p.frame->source(), nullptr);
        const QImage frame = scene.grab();
        COMPARE_PIXEL(frame, 100, 100, Qt::green);
        COMPARE_PIXEL(frame, 51, 100, Qt::magenta);
    }

    // While a new source loads the frame shows its colour; once ready, the
    // new image.
    void changingSource()
    {
        Scene scene;
        // Loaded asynchronously, since a synchronous change of source would go straight to Ready
        // and the state in between could not be seen.
        QVERIFY(load(scene, m_red, true));
        const Parts p = parts(scene.root.get());
        QTRY_COMPARE(status(p.image), Ready);

        scene.root->setProperty("source", m_blue);
        // No event loop runs between the change and these checks, so the result of the load cannot
        // arrive yet. No other test uses m_blue, so it is not in the pixmap cache either.
        QCOMPARE(status(p.image), Loading);
        QCOMPARE(p.frame->source(), nullptr);
        QCOMPARE(p.frame->color(), QColor(Qt::green));

        QTRY_COMPARE(status(p.image), Ready);
        QCOMPARE(p.frame->source(), software(scene) ? nullptr : p.textureSource);
        // Grabs again until blue shows, since a status of Ready does not yet say that the new
        // image has been drawn.
        QTRY_VERIFY(sameColor(scene.grab().pixelColor(100, 100), Qt::blue));
    }
};

QTEST_MAIN(ShadowedImageTest)
#include "tst_shadowedimage.moc"
