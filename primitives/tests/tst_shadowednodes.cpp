/*
 * Drives the scene graph nodes and materials directly, without a window or renderer, and reads
 * back their vertices, material values and types. Fake textures and providers stand in for the
 * real ones. A node starts without a material and setBorderEnabled() makes one, so that call comes
 * before the setters whose values go into the material. The shader variant is set earlier still,
 * and updateGeometry() comes last where a test looks at the quad. Since nothing renders, the tests
 * call preprocess() themselves.
 */
#include <QSGDynamicTexture>
#include <QSGGeometry>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <QTest>

#include "fakes.h"
#include "shadowedborderrectanglematerial.h"
#include "shadowedbordertexturematerial.h"
#include "shadowedrectanglenode.h"
#include "shadowedtexturematerial.h"
#include "shadowedtexturenode.h"

using namespace Tessaryn::Primitives;

using ShaderType = ShadowedRectangleMaterial::ShaderType;

namespace
{
// Two opposite corners are enough, because the sides of the quad are parallel to the axes. The
// result is only current after updateGeometry().
QRectF quadOf(ShadowedRectangleNode &node)
{
    const QSGGeometry::TexturedPoint2D *vertices = node.geometry()->vertexDataAsTexturedPoint2D();
    // Triangle strip: top-left, bottom-left, top-right, bottom-right.
    return QRectF(QPointF(vertices[0].x, vertices[0].y), QPointF(vertices[3].x, vertices[3].y));
}

// Valid for the bordered and textured materials too, as they derive from this class. Gives null
// until setBorderEnabled() has been called on the node.
ShadowedRectangleMaterial *material(ShadowedRectangleNode &node)
{
    return static_cast<ShadowedRectangleMaterial *>(node.material());
}

// What ShadowedRectangle hands its node every frame.
void setValues(ShadowedRectangleNode &node, const QRectF &rect, qreal size, const QVector4D &radius, const QVector2D &offset)
{
    // Comes first because a fresh node has no material for the later setters to write into.
    node.setBorderEnabled(false);
    node.setRect(rect);
    node.setSize(size);
    node.setRadius(radius);
    node.setOffset(offset);
    node.setColor(Qt::white);
    node.setShadowColor(Qt::black);
    // Comes last, since the quad depends on the rectangle, the shadow size and the offset set
    // above.
    node.updateGeometry();
}
}

class ShadowedNodesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    void geometryLayout()
    {
        ShadowedRectangleNode node;
        // With these flags the node deletes its geometry and material itself, also when a material
        // is replaced. A material pointer taken before such a change must not be used after it.
        QVERIFY(node.flags().testFlag(QSGNode::OwnsGeometry));
        QVERIFY(node.flags().testFlag(QSGNode::OwnsMaterial));
        QCOMPARE(node.geometry()->vertexCount(), 4);
        QCOMPARE(node.geometry()->indexCount(), 0);
        QCOMPARE(node.geometry()->drawingMode(), QSGGeometry::DrawTriangleStrip);
        QCOMPARE(node.geometry()->attributeCount(), 2);
        QVERIFY(!node.material());

        setValues(node, QRectF(0, 0, 100, 50), 0, QVector4D(), QVector2D());
        const QSGGeometry::TexturedPoint2D *vertices = node.geometry()->vertexDataAsTexturedPoint2D();
        // The texture coordinates run from 0 to 1 across the quad.
        QCOMPARE(QPointF(vertices[0].tx, vertices[0].ty), QPointF(0, 0));
        QCOMPARE(QPointF(vertices[3].tx, vertices[3].ty), QPointF(1, 1));
        // Rounded corners and shadows are partly transparent, and a material without this flag is
        // drawn as opaque.
        QVERIFY(material(node)->flags().testFlag(QSGMaterial::Blending));
    }

    // Values in item units become fractions of the shorter side; the quad
    // grows by the shadow in the normal variant only.
    void normalisation_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<QVector4D>("radius");
        QTest::addColumn<QVector2D>("offset");
        QTest::addColumn<ShaderType>("shaderType");
        QTest::addColumn<QVector2D>("aspect");
        QTest::addColumn<float>("materialSize");
        QTest::addColumn<QVector4D>("materialRadius");
        QTest::addColumn<QVector2D>("materialOffset");
        QTest::addColumn<QRectF>("quad");

        // The shorter side is 50, so the aspect in the rows with this rectangle is (100 / 50, 50 /
        // 50) = (2, 1).
        const QRectF wide(0, 0, 100, 50);
        // The radius is taken relative to half the shorter side: 10 / 25 = 0.4.
        QTest::newRow("radius 10") << wide << 0.0 << QVector4D(10, 10, 10, 10) << QVector2D() << ShaderType::Normal << QVector2D(2, 1) << 0.0f
                                   << QVector4D(0.4, 0.4, 0.4, 0.4) << QVector2D() << wide;
        // 40 / 25 would be 1.6 and is cut to 1, where the corner arc reaches the middle of the
        // shorter side. Each corner is treated by itself: 10 still gives 0.4 and 0 stays 0.
        QTest::newRow("radius 40 is clamped") << wide << 0.0 << QVector4D(40, 40, 10, 0) << QVector2D() << ShaderType::Normal << QVector2D(2, 1)
                                              << 0.0f << QVector4D(1, 1, 0.4, 0) << QVector2D() << wide;
        // The size is scaled like a radius, 10 / 25 = 0.4. The quad grows on each side by the size
        // times the aspect, 20 across and 10 down, which makes 100 + 40 by 50 + 20.
        QTest::newRow("shadow 10") << wide << 10.0 << QVector4D() << QVector2D() << ShaderType::Normal << QVector2D(2, 1) << 0.4f << QVector4D()
                                   << QVector2D() << QRectF(-20, -10, 140, 70);
        // The offset is divided by the whole shorter side: 3 / 50 = 0.06 and 4 / 50 = 0.08. The
        // quad grows by the length of the offset, 5, times the aspect on each side, so by 10 and 5
        // and not just towards the shadow.
        QTest::newRow("offset 3,4") << wide << 0.0 << QVector4D() << QVector2D(3, 4) << ShaderType::Normal << QVector2D(2, 1) << 0.0f << QVector4D()
                                    << QVector2D(0.06, 0.08) << QRectF(-10, -5, 120, 60);
        // Size and offset length add up: 10 + 5 = 15, times the aspect gives 30 and 15 on each
        // side.
        QTest::newRow("shadow and offset") << wide << 10.0 << QVector4D() << QVector2D(3, 4) << ShaderType::Normal << QVector2D(2, 1) << 0.4f
                                           << QVector4D() << QVector2D(0.06, 0.08) << QRectF(-30, -15, 160, 80);
        // Here the width is the shorter side, so the aspect is (1, 2) and 5 / 25 gives 0.2. The
        // quad grows by 5 across and 10 down, starting from the rectangle's own position (10, 20).
        QTest::newRow("tall") << QRectF(10, 20, 50, 100) << 5.0 << QVector4D(5, 5, 5, 5) << QVector2D() << ShaderType::Normal << QVector2D(1, 2)
                              << 0.2f << QVector4D(0.2, 0.2, 0.2, 0.2) << QVector2D() << QRectF(5, 10, 60, 120);
        // The material takes the same normalised values as in the normal variant; only the growth
        // of the quad is left out.
        QTest::newRow("low power keeps the quad") << wide << 10.0 << QVector4D(10, 10, 10, 10) << QVector2D(3, 4) << ShaderType::LowPower
                                                  << QVector2D(2, 1) << 0.4f << QVector4D(0.4, 0.4, 0.4, 0.4) << QVector2D(0.06, 0.08) << wide;
        // A negative size counts as 0, so the quad does not shrink below the rectangle either.
        QTest::newRow("negative shadow is none") << wide << -10.0 << QVector4D() << QVector2D() << ShaderType::Normal << QVector2D(2, 1) << 0.0f
                                                 << QVector4D() << QVector2D() << wide;
    }

    void normalisation()
    {
        QFETCH(QRectF, rect);
        QFETCH(qreal, size);
        QFETCH(QVector4D, radius);
        QFETCH(QVector2D, offset);
        QFETCH(ShaderType, shaderType);
        QFETCH(QVector2D, aspect);
        QFETCH(float, materialSize);
        QFETCH(QVector4D, materialRadius);
        QFETCH(QVector2D, materialOffset);
        QFETCH(QRectF, quad);

        ShadowedRectangleNode node;
        // Set before setValues(), so that the variant is known when the material is made and the
        // quad is worked out.
        node.setShaderType(shaderType);
        setValues(node, rect, size, radius, offset);

        ShadowedRectangleMaterial *m = material(node);
        QCOMPARE(m->shaderType, shaderType);
        QCOMPARE(m->aspect, aspect);
        // The fuzzy comparison is relative, so next to an expected 0 it would accept nothing but
        // 0. Adding 1 to both sides gives it a usable tolerance; the vectors below are shifted for
        // the same reason.
        QCOMPARE(m->size + 1, materialSize + 1);
        QVERIFY2(qFuzzyCompare(m->radius + QVector4D(1, 1, 1, 1), materialRadius + QVector4D(1, 1, 1, 1)), qPrintable(QDebug::toString(m->radius)));
        QVERIFY2(qFuzzyCompare(m->offset + QVector2D(1, 1), materialOffset + QVector2D(1, 1)), qPrintable(QDebug::toString(m->offset)));
        QCOMPARE(quadOf(node), quad);
    }

    // The shadow keeps its extent in item units when the item and the shadow
    // grow together, although the normalised size stays the same.
    void proportionalResize()
    {
        ShadowedRectangleNode node;
        // The size is normalised to 10 / 25 = 0.4 here and to 20 / 50 = 0.4 after the resize. The
        // growth across still goes from (10 + 5) * 2 = 30 to (20 + 10) * 2 = 60, so an unchanged
        // normalised size must not be taken as a sign that the quad is up to date.
        setValues(node, QRectF(0, 0, 100, 50), 10, QVector4D(), QVector2D(3, 4));
        QCOMPARE(quadOf(node), QRectF(-30, -15, 160, 80));

        setValues(node, QRectF(0, 0, 200, 100), 20, QVector4D(), QVector2D(6, 8));
        QVERIFY(qFuzzyCompare(material(node)->size, 0.4f));
        QCOMPARE(quadOf(node), QRectF(-60, -30, 320, 160));
    }

    void premultipliedColors()
    {
        ShadowedRectangleNode node;
        // Needed for the border colour, which only a bordered material can hold.
        node.setBorderEnabled(true);
        node.setRect(QRectF(0, 0, 10, 10));
        // The scene graph blends premultiplied colours, so each channel is multiplied by alpha:
        // green becomes 0.5 * 0.5 = 0.25, while alpha itself stays 0.5.
        node.setColor(QColor::fromRgbF(1.0, 0.5, 0.0, 0.5));
        node.setShadowColor(QColor::fromRgbF(0.0, 1.0, 1.0, 0.25));
        // With alpha 0 all channels become 0, whatever the colour was.
        node.setBorderColor(QColor::fromRgbF(0.5, 0.5, 1.0, 0.0));

        auto m = static_cast<ShadowedBorderRectangleMaterial *>(node.material());
        QCOMPARE(m->color, QColor::fromRgbF(0.5, 0.25, 0.0, 0.5));
        QCOMPARE(m->shadowColor, QColor::fromRgbF(0.0, 0.25, 0.25, 0.25));
        QCOMPARE(m->borderColor, QColor::fromRgbF(0.0, 0.0, 0.0, 0.0));
    }

    void borderSwitchesMaterial()
    {
        ShadowedRectangleNode node;
        setValues(node, QRectF(0, 0, 100, 50), 0, QVector4D(), QVector2D());
        QCOMPARE(node.material()->type(), ShadowedRectangleMaterial::materialType(ShaderType::Normal));

        // Without a border, border values do not reach the material.
        node.setBorderWidth(4);
        node.setBorderColor(Qt::red);
        QCOMPARE(node.material()->type(), ShadowedRectangleMaterial::materialType(ShaderType::Normal));

        // Switching on: a bordered material that takes every value on the
        // same frame, the aspect included.
        node.setBorderEnabled(true);
        QCOMPARE(node.material()->type(), ShadowedBorderRectangleMaterial::materialType(ShaderType::Normal));
        auto bordered = static_cast<ShadowedBorderRectangleMaterial *>(node.material());
        // The new material starts from its own defaults: the (2, 1) of the material before it is
        // not carried over.
        QCOMPARE(bordered->aspect, QVector2D(1, 1));
        // The same rectangle as before, on purpose. If the node skipped it as unchanged, the new
        // material would keep the aspect (1, 1).
        node.setRect(QRectF(0, 0, 100, 50));
        node.setBorderWidth(5);
        node.setBorderColor(Qt::red);
        QCOMPARE(bordered->aspect, QVector2D(2, 1));
        // The border width is divided by the whole shorter side, 5 / 50, and not by half of it
        // like the radius.
        QCOMPARE(bordered->borderWidth, 0.1f);
        QCOMPARE(bordered->borderColor, QColor(Qt::red));

        // Enabling again keeps the material.
        node.setBorderEnabled(true);
        QCOMPARE(node.material(), bordered);

        // The bordered material is replaced here, so the pointer to it is not used from this line
        // on.
        node.setBorderEnabled(false);
        QCOMPARE(node.material()->type(), ShadowedRectangleMaterial::materialType(ShaderType::Normal));
    }

    // Each class and variant has its own type, so the renderer never draws
    // a low-power material with the normal shader or the other way round.
    void materialTypePerVariant()
    {
        // A material type is identified by its address, so the set counts distinct types: four
        // classes in two variants make 8.
        QSet<QSGMaterialType *> types;
        for (ShaderType shaderType : {ShaderType::Normal, ShaderType::LowPower}) {
            std::unique_ptr<ShadowedRectangleMaterial> materials[] = {
                std::make_unique<ShadowedRectangleMaterial>(),
                std::make_unique<ShadowedBorderRectangleMaterial>(),
                std::make_unique<ShadowedTextureMaterial>(),
                std::make_unique<ShadowedBorderTextureMaterial>(),
            };
            for (const auto &m : materials) {
                // Set before type() is asked, because the answer depends on the variant.
                m->shaderType = shaderType;
                types.insert(m->type());
            }
        }
        QCOMPARE(types.size(), 8);

        for (ShaderType shaderType : {ShaderType::Normal, ShaderType::LowPower}) {
            // The same rule one level up: the textured node has to pick textured materials, with
            // and without a border, and pass its variant on to them.
            ShadowedTextureNode node;
            node.setShaderType(shaderType);
            node.setBorderEnabled(false);
            QCOMPARE(node.material()->type(), ShadowedTextureMaterial::materialType(shaderType));
            node.setBorderEnabled(true);
            QCOMPARE(node.material()->type(), ShadowedBorderTextureMaterial::materialType(shaderType));
        }
    }

    void compare()
    {
        // The renderer uses compare() to sort materials and to find those it can draw together; 0
        // means that they are interchangeable.
        ShadowedBorderRectangleMaterial a;
        ShadowedBorderRectangleMaterial b;
        QCOMPARE(a.compare(&b), 0);

        b.size = 0.4f;
        // Differs from 0.4 by about a millionth: a different float, as the next check proves, but
        // too close to keep two materials apart.
        a.size = 0.4f * (1.0f + 1e-6f);
        QVERIFY(a.size != b.size);
        QCOMPARE(a.compare(&b), 0);
        a.radius = QVector4D(0.5, 0.5, 0.5, 0.5);
        QVERIFY(a.compare(&b) != 0);
        // Sorting needs a consistent order, so swapping the two sides must turn the sign around.
        QCOMPARE(a.compare(&b), -b.compare(&a));
        // Each difference is levelled out before the next is made, so the checks below see one
        // differing value at a time.
        b.radius = a.radius;

        a.borderWidth = 0.1f;
        QVERIFY(a.compare(&b) != 0);
        b.borderWidth = 0.1f;
        a.borderColor = Qt::red;
        QVERIFY(a.compare(&b) != 0);
        b.borderColor = Qt::red;
        QCOMPARE(a.compare(&b), 0);

        // The variant is not part of the comparison; the type tells them apart.
        b.shaderType = ShaderType::LowPower;
        QCOMPARE(a.compare(&b), 0);

        FakeTexture first;
        FakeTexture second;
        ShadowedTextureMaterial c;
        ShadowedTextureMaterial d;
        c.textureSource = &first;
        d.textureSource = &first;
        QCOMPARE(c.compare(&d), 0);
        d.textureSource = &second;
        // The order follows the addresses of the textures. Which of the two local objects has the
        // higher address is not fixed, so the expected sign is worked out here.
        QCOMPARE(c.compare(&d), &first > &second ? 1 : -1);
        QCOMPARE(d.compare(&c), -c.compare(&d));
    }

    void textureFromProvider()
    {
        FakeTexture standalone;
        FakeTexture atlas(&standalone);
        FakeTexture other;
        FakeProvider provider;

        ShadowedTextureNode node;
        // Without this flag the renderer does not call preprocess(). The test calls it by hand and
        // would not notice otherwise.
        QVERIFY(node.flags().testFlag(QSGNode::UsePreprocess));
        node.setBorderEnabled(false);
        node.setRect(QRectF(0, 0, 10, 10));
        auto m = static_cast<ShadowedTextureMaterial *>(node.material());

        // No provider, or a provider without a texture: nothing to take.
        node.preprocess();
        node.setTextureSource(&provider);
        node.preprocess();
        // Still null after both calls, the one without a provider and the one with an empty
        // provider.
        QCOMPARE(m->textureSource, nullptr);

        // An atlas texture is taken out of the atlas first.
        provider.current = &atlas;
        node.preprocess();
        QCOMPARE(m->textureSource, &standalone);
        // The count is 1 after the one preprocess() that found a texture, and it is the standalone
        // texture that is updated.
        QCOMPARE(standalone.updates, 1);

        provider.current = &other;
        // A real provider announces a new texture with this signal; setting current on the fake
        // sends nothing.
        Q_EMIT provider.textureChanged();
        node.preprocess();
        QCOMPARE(m->textureSource, &other);
        QCOMPARE(other.updates, 1);

        // The bordered texture material takes it too.
        node.setBorderEnabled(true);
        // Turning the border on has made a new material, which gets its texture only through the
        // next preprocess(). The old pointer m is not used any more.
        node.preprocess();
        QCOMPARE(static_cast<ShadowedBorderTextureMaterial *>(node.material())->textureSource, &other);
    }

    void providerGoesAway()
    {
        FakeTexture texture;
        auto provider = std::make_unique<FakeProvider>();
        provider->current = &texture;

        auto node = std::make_unique<ShadowedTextureNode>();
        node->setBorderEnabled(false);
        node->setTextureSource(provider.get());
        node->preprocess();
        // The node still has this provider set. Neither the next preprocess() nor taking the
        // source away may touch the destroyed object.
        provider.reset();
        node->preprocess();
        node->setTextureSource(nullptr);

        // And a node that goes before its provider leaves no connection.
        provider = std::make_unique<FakeProvider>();
        node->setTextureSource(provider.get());
        // Destroyed first this time. A connection left behind would run on the deleted node when
        // the signal is sent below.
        node.reset();
        Q_EMIT provider->textureChanged();
    }
};

QTEST_MAIN(ShadowedNodesTest)
#include "tst_shadowednodes.moc"
