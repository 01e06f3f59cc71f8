/*
 * Tests ShadowedRectangle and ShadowedTexture as items: their properties and grouped properties,
 * the nodes they build for a frame, and the painted child used for software rendering. No window
 * is involved; the Exposed wrapper opens up the frame update so that a test can play the renderer.
 * A node then travels through the test: each frame() call takes the last one and may hand back the
 * same node, another one or null. Only the returned pointer is valid afterwards, and the test
 * deletes the last node itself.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include "fakes.h"
#include "paintedrectangleitem.h"
#include "shadowedborderrectanglematerial.h"
#include "shadowedrectangle.h"
#include "shadowedtexture.h"
#include "shadowedtexturematerial.h"
#include "shadowedtexturenode.h"

using namespace Qt::StringLiterals;

using namespace Tessaryn::Primitives;

namespace
{
// Lets the test run the frame update of the items without a window.
template<typename Item>
class Exposed : public Item
{
public:
    using Item::updatePaintNode;

    // Pass null for the first frame and the last returned node after that. The node is handed over
    // with the call, so go on with the result and not with the argument.
    ShadowedRectangleNode *frame(QSGNode *node = nullptr)
    {
        return static_cast<ShadowedRectangleNode *>(updatePaintNode(node, nullptr));
    }
};

// Fetch it again after each frame that may switch the material, because the node replaces the old
// one.
ShadowedRectangleMaterial *materialOf(QSGNode *node)
{
    return static_cast<ShadowedRectangleMaterial *>(static_cast<QSGGeometryNode *>(node)->material());
}
}

class ShadowedRectangleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    void defaults()
    {
        ShadowedRectangle rectangle;
        QCOMPARE(rectangle.radius(), 0.0);
        QCOMPARE(rectangle.color(), QColor(Qt::white));
        QCOMPARE(rectangle.renderType(), ShadowedRectangle::Auto);
        QVERIFY(!rectangle.isSoftwareRendering());
        QVERIFY(rectangle.flags().testFlag(QQuickItem::ItemHasContents));

        QCOMPARE(rectangle.border()->width(), 0.0);
        QCOMPARE(rectangle.border()->color(), QColor(Qt::black));
        QCOMPARE(rectangle.shadow()->size(), 0.0);
        QCOMPARE(rectangle.shadow()->xOffset(), 0.0);
        QCOMPARE(rectangle.shadow()->yOffset(), 0.0);
        QCOMPARE(rectangle.shadow()->color(), QColor(Qt::black));
        // A negative corner means that it takes the radius of the item; cornersVector() shows how
        // this is resolved.
        QCOMPARE(rectangle.corners()->topLeft(), -1.0);
        QCOMPARE(rectangle.corners()->topRight(), -1.0);
        QCOMPARE(rectangle.corners()->bottomLeft(), -1.0);
        QCOMPARE(rectangle.corners()->bottomRight(), -1.0);

        // The groups belong to the item, not to its object tree.
        QCOMPARE(rectangle.border()->parent(), nullptr);
        // Having no parent, the groups stay out of children(), and the object tree does not delete
        // them.
        QVERIFY(rectangle.children().isEmpty());
    }

    // Every property notifies once per change and not when written again.
    void notifications_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");

        // The value in each row differs from the default, so that the first write is a real
        // change.
        QTest::newRow("radius") << QString() << QByteArray("radius") << QVariant(4.5);
        QTest::newRow("color") << QString() << QByteArray("color") << QVariant(QColor(Qt::red));
        QTest::newRow("renderType") << QString() << QByteArray("renderType") << QVariant(int(ShadowedRectangle::HighQuality));
        QTest::newRow("border.width") << u"border"_s << QByteArray("width") << QVariant(1.5);
        QTest::newRow("border.color") << u"border"_s << QByteArray("color") << QVariant(QColor(Qt::red));
        QTest::newRow("shadow.size") << u"shadow"_s << QByteArray("size") << QVariant(3.0);
        QTest::newRow("shadow.xOffset") << u"shadow"_s << QByteArray("xOffset") << QVariant(3.0);
        QTest::newRow("shadow.yOffset") << u"shadow"_s << QByteArray("yOffset") << QVariant(-3.0);
        QTest::newRow("shadow.color") << u"shadow"_s << QByteArray("color") << QVariant(QColor(Qt::blue));
        QTest::newRow("corners.topLeftRadius") << u"corners"_s << QByteArray("topLeftRadius") << QVariant(0.1);
        QTest::newRow("corners.topRightRadius") << u"corners"_s << QByteArray("topRightRadius") << QVariant(2.0);
        QTest::newRow("corners.bottomLeftRadius") << u"corners"_s << QByteArray("bottomLeftRadius") << QVariant(3.0);
        // 0 is a change too, since the default is -1.
        QTest::newRow("corners.bottomRightRadius") << u"corners"_s << QByteArray("bottomRightRadius") << QVariant(0.0);
    }

    void notifications()
    {
        QFETCH(QString, group);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);

        ShadowedRectangle rectangle;
        // Without a group the property is on the item itself. Otherwise the group object is
        // fetched by name, as QML would do for border.width.
        QObject *target = group.isEmpty() ? &rectangle : rectangle.property(group.toLatin1()).value<QObject *>();
        QVERIFY(target);
        // An unknown name gives the index -1 and so an invalid property, which the next check
        // catches.
        const QMetaProperty metaProperty = target->metaObject()->property(target->metaObject()->indexOfProperty(property));
        QVERIFY(metaProperty.isValid());
        QVERIFY(metaProperty.hasNotifySignal());

        // Built from the notify signal in the meta-object, so the same code serves all rows, and a
        // property tied to the wrong signal is found too.
        QSignalSpy spy(target, metaProperty.notifySignal());
        QVERIFY(metaProperty.write(target, value));
        // Writes the same value a second time, which must succeed but stay silent.
        QVERIFY(metaProperty.write(target, value));
        QCOMPARE(spy.count(), 1);
    }

    void cornersVector_data()
    {
        QTest::addColumn<QList<qreal>>("corners"); // top-left, top-right, bottom-left, bottom-right
        QTest::addColumn<QVector4D>("vector");
        QTest::newRow("all take the radius") << QList<qreal>{-1, -1, -1, -1} << QVector4D(10, 10, 10, 10);
        QTest::newRow("top-left 4") << QList<qreal>{4, -1, -1, -1} << QVector4D(10, 10, 10, 4);
        // Shows the order of the vector: x is bottom-right, y top-right, z bottom-left and w
        // top-left. Hence 1, 2, 3, 4 in the order of the column becomes (4, 2, 3, 1).
        QTest::newRow("order") << QList<qreal>{1, 2, 3, 4} << QVector4D(4, 2, 3, 1);
        // Only a negative value falls back to the radius. Top-right keeps its 0, while
        // bottom-right with -0.5 gets 10 just like the corners set to -1.
        QTest::newRow("zero is a radius") << QList<qreal>{-1, 0, -1, -0.5} << QVector4D(10, 0, 10, 10);
    }

    void cornersVector()
    {
        QFETCH(QList<qreal>, corners);
        QFETCH(QVector4D, vector);
        CornersGroup group;
        group.setTopLeft(corners[0]);
        group.setTopRight(corners[1]);
        group.setBottomLeft(corners[2]);
        group.setBottomRight(corners[3]);
        // The argument is the radius for corners that have none of their own.
        QCOMPARE(group.toVector4D(10), vector);
    }

    void nodeOnlyWithSize()
    {
        Exposed<ShadowedRectangle> rectangle;
        // One side of 0 is enough to get no node, even though the height is 20.
        rectangle.setSize(QSizeF(0, 20));
        QCOMPARE(rectangle.frame(), nullptr);

        rectangle.setWidth(40);
        ShadowedRectangleNode *node = rectangle.frame();
        QVERIFY(node);
        // An unchanged item has to reuse its node rather than build a new one for each frame.
        QCOMPARE(rectangle.frame(node), node);

        // Shrinking to nothing drops the node.
        rectangle.setHeight(0);
        // The node is given up with this call, so the test neither uses nor deletes it afterwards.
        QCOMPARE(rectangle.frame(node), nullptr);
    }

    void frameHandsEveryValue()
    {
        Exposed<ShadowedRectangle> rectangle;
        rectangle.setSize(QSizeF(100, 50));
        rectangle.setRadius(10);
        rectangle.setColor(QColor(255, 0, 0, 128));
        // Overrides the radius for one corner: 5 / 25 = 0.2, in the last component of the vector,
        // next to 10 / 25 = 0.4 for the others.
        rectangle.corners()->setTopLeft(5);
        rectangle.shadow()->setSize(10);
        rectangle.shadow()->setXOffset(3);
        rectangle.shadow()->setYOffset(4);
        rectangle.shadow()->setColor(Qt::green);

        // The test owns the node from here on. Later frames have to return this same node, which
        // is checked below, or the pointer would delete the wrong one.
        std::unique_ptr<QSGNode> node(rectangle.frame());
        ShadowedRectangleMaterial *material = materialOf(node.get());
        QCOMPARE(material->type(), ShadowedRectangleMaterial::materialType(ShadowedRectangleMaterial::ShaderType::Normal));
        QCOMPARE(material->aspect, QVector2D(2, 1));
        QCOMPARE(material->radius, QVector4D(0.4, 0.4, 0.4, 0.2));
        QCOMPARE(material->size, 0.4f);
        QCOMPARE(material->offset, QVector2D(0.06, 0.08));
        // The alpha 128 is 128 / 255, a little over 0.5, so the expected colour is built from
        // alphaF() to get the same rounding. Red is 1 times that alpha, as the material holds
        // premultiplied colours.
        QCOMPARE(material->color, QColor::fromRgbF(QColor(255, 0, 0, 128).alphaF(), 0, 0, QColor(255, 0, 0, 128).alphaF()));
        QCOMPARE(material->shadowColor, QColor(Qt::green));

        // A border switches the material on the next frame, with its colour.
        rectangle.border()->setColor(Qt::blue);
        rectangle.border()->setWidth(1.7);
        QCOMPARE(rectangle.frame(node.get()), node.get());
        // Read again from the node, because the material from the first frame has been replaced.
        auto bordered = static_cast<ShadowedBorderRectangleMaterial *>(materialOf(node.get()));
        QCOMPARE(bordered->type(), ShadowedBorderRectangleMaterial::materialType(ShadowedRectangleMaterial::ShaderType::Normal));
        // The width keeps its fraction: 1.7 / 50 = 0.034, with no rounding to whole pixels.
        QCOMPARE(bordered->borderWidth, float(1.7 / 50));
        QCOMPARE(bordered->borderColor, QColor(Qt::blue));
        // Neither size nor radius has changed since the first frame, but the new material must
        // have both in the frame that creates it.
        QCOMPARE(bordered->aspect, QVector2D(2, 1));
        QCOMPARE(bordered->radius, QVector4D(0.4, 0.4, 0.4, 0.2));
    }

    void textureNodeFollowsSource()
    {
        Exposed<ShadowedTexture> texture;
        texture.setSize(QSizeF(20, 20));

        // Without a source it is a plain rectangle.
        ShadowedRectangleNode *node = texture.frame();
        QVERIFY(node);
        // The class of the node tells whether the item draws a texture, and this cast is how the
        // tests below find out.
        QVERIFY(!dynamic_cast<ShadowedTextureNode *>(node));

        ProviderItem source;
        FakeTexture fake;
        source.provider.current = &fake;
        QSignalSpy sourceSpy(&texture, &ShadowedTexture::sourceChanged);
        texture.setSource(&source);
        QCOMPARE(sourceSpy.count(), 1);
        // Setting the same source again must not notify, so the count stays at 1.
        texture.setSource(&source);
        QCOMPARE(sourceSpy.count(), 1);

        // A new source makes a new node, which takes the source's texture.
        node = texture.frame(node);
        auto textureNode = dynamic_cast<ShadowedTextureNode *>(node);
        QVERIFY(textureNode);
        // No renderer runs here to call this. The material has no texture before it.
        textureNode->preprocess();
        QCOMPARE(static_cast<ShadowedTextureMaterial *>(materialOf(node))->textureSource, &fake);
        // As long as the source stays the same, the textured node is reused as well.
        QCOMPARE(texture.frame(node), node);

        // Back to none: a plain node again.
        texture.setSource(nullptr);
        QCOMPARE(sourceSpy.count(), 2);
        node = texture.frame(node);
        QVERIFY(!dynamic_cast<ShadowedTextureNode *>(node));
        delete node;
    }

    // Until the source has a texture, and whenever it has none, the node is
    // a plain rectangle: a textured material would have nothing to sample.
    void pendingTextureDrawsPlainRectangle()
    {
        Exposed<ShadowedTexture> texture;
        texture.setSize(QSizeF(20, 20));
        ProviderItem source;
        // The item can provide a texture, but its provider has none yet.
        texture.setSource(&source);
        ShadowedRectangleNode *node = texture.frame();
        QVERIFY(node);
        QVERIFY(!dynamic_cast<ShadowedTextureNode *>(node));
        // Waiting for the texture must not rebuild the plain node on each frame.
        QCOMPARE(texture.frame(node), node);

        FakeTexture fake;
        source.provider.current = &fake;
        Q_EMIT source.provider.textureChanged();
        node = texture.frame(node);
        auto textureNode = dynamic_cast<ShadowedTextureNode *>(node);
        QVERIFY(textureNode);
        textureNode->preprocess();
        QCOMPARE(static_cast<ShadowedTextureMaterial *>(materialOf(node))->textureSource, &fake);

        // No textureChanged is sent this time, so the frame update has to find out by itself that
        // the texture is gone.
        source.provider.current = nullptr;
        node = texture.frame(node);
        QVERIFY(!dynamic_cast<ShadowedTextureNode *>(node));
        delete node;
    }

    // A source that is destroyed leaves the rectangle without one; an item
    // that provides no texture draws the plain rectangle.
    void sourceGoesAway()
    {
        Exposed<ShadowedTexture> texture;
        texture.setSize(QSizeF(20, 20));
        // A plain QQuickItem provides no texture, so even while it exists the frame draws a plain
        // rectangle.
        auto source = std::make_unique<QQuickItem>();
        texture.setSource(source.get());
        ShadowedRectangleNode *node = texture.frame();
        QVERIFY(node);
        QVERIFY(!dynamic_cast<ShadowedTextureNode *>(node));

        QSignalSpy sourceSpy(&texture, &ShadowedTexture::sourceChanged);
        // The item has to notice the destruction itself: nobody calls setSource(), yet source()
        // becomes null and one change is reported.
        source.reset();
        QCOMPARE(sourceSpy.count(), 1);
        QCOMPARE(texture.source(), nullptr);
        // Uses the node built while the source still existed, so the update must not reach back to
        // the destroyed item.
        node = texture.frame(node);
        QVERIFY(!dynamic_cast<ShadowedTextureNode *>(node));
        delete node;
    }

    void sourceWithoutParentIsAdopted()
    {
        ShadowedTexture texture;
        QQuickItem orphan;
        texture.setSource(&orphan);
        // An item outside any window cannot be rendered to a texture, so a source without a parent
        // item is placed under the texture item.
        QCOMPARE(orphan.parentItem(), &texture);

        QQuickItem parent;
        QQuickItem child(&parent);
        texture.setSource(&child);
        // A source that already has a parent item stays where it is, since moving it would take it
        // out of its own scene.
        QCOMPARE(child.parentItem(), &parent);

        // Orphan goes first: it is a child item of texture now.
        orphan.setParentItem(nullptr);
    }

    void softwareRenderingFollowsRenderType()
    {
        ShadowedRectangle rectangle;
        QSignalSpy renderTypeSpy(&rectangle, &ShadowedRectangle::renderTypeChanged);
        QSignalSpy softwareSpy(&rectangle, &ShadowedRectangle::softwareRenderingChanged);

        rectangle.setRenderType(ShadowedRectangle::LowQuality);
        QCOMPARE(renderTypeSpy.count(), 1);
        // LowQuality changes the shader variant but not the way of drawing, so only the render
        // type is reported.
        QCOMPARE(softwareSpy.count(), 0);
        QVERIFY(!rectangle.isSoftwareRendering());

        rectangle.setRenderType(ShadowedRectangle::Software);
        QCOMPARE(renderTypeSpy.count(), 2);
        QCOMPARE(softwareSpy.count(), 1);
        QVERIFY(rectangle.isSoftwareRendering());

        // Completed already: the item keeps drawing through its node.
        QVERIFY(rectangle.flags().testFlag(QQuickItem::ItemHasContents));
        QVERIFY(rectangle.findChildren<PaintedRectangleItem *>().isEmpty());
    }

    void softwareItemAtCompletion()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Goes through QML because the painted child is made when the component completes. The
        // render type stands in the document, so it is already set at that moment.
        component.setData(R"(import org.vyx.tessaryn.primitives
ShadowedRectangle {
    width: 40; height: 20
    radius: 6; color: "red"
    border { width: 2; color: "blue" }
    renderType: ShadowedRectangle.Software
})",
                          {});
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto rectangle = qobject_cast<ShadowedRectangle *>(object.get());
        QVERIFY(rectangle);
        // The item gives up its own node, since the painted child draws in its place and both
        // together would draw the rectangle twice.
        QVERIFY(!rectangle->flags().testFlag(QQuickItem::ItemHasContents));

        const QList<PaintedRectangleItem *> painted = rectangle->findChildren<PaintedRectangleItem *>();
        QCOMPARE(painted.size(), 1);
        PaintedRectangleItem *item = painted.first();
        QCOMPARE(item->parentItem(), rectangle);
        // A negative z puts it behind the item's other children, so content placed inside the
        // rectangle stays visible.
        QCOMPARE(item->z(), -99.0);
        QCOMPARE(item->size(), QSizeF(40, 20));

        // The child has to follow the size of the item, or it would keep painting the old
        // rectangle.
        rectangle->setWidth(60);
        QCOMPARE(item->size(), QSizeF(60, 20));

        // Made once only.
        rectangle->setRenderType(ShadowedRectangle::HighQuality);
        // Going away from software rendering and back must find the existing child instead of
        // adding a second one.
        rectangle->setRenderType(ShadowedRectangle::Software);
        QCOMPARE(rectangle->findChildren<PaintedRectangleItem *>().size(), 1);
    }
};

QTEST_MAIN(ShadowedRectangleTest)
#include "tst_shadowedrectangle.moc"
