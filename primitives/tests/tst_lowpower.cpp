/*
 * Checks which shader the shadowed items give their material, for each way of choosing it. Exposed
 * builds a paint node outside any window and reads the shader from it, and expected() turns the
 * variables set for the process into the shader to compare with. changedVariable() has to stay
 * last: it needs a ShadowedRectangle node to have been made before it, and it leaves the
 * environment changed.
 */
#include <QTest>

#include "fakes.h"
#include "shadowedrectanglenode.h"
#include "shadowedtexture.h"

using namespace Tessaryn::Primitives;

// Which shaders the items choose for TESSARYN_LOWPOWER_HARDWARE. Each value of
// the variable runs in a process of its own; the test is told what to expect
// through TST_LOWPOWER_AUTO (ShadowedRectangle with renderType Auto) and
// TST_LOWPOWER_TEXTURE (ShadowedTexture, whatever its renderType).

using ShaderType = ShadowedRectangleMaterial::ShaderType;

namespace
{
// Derives from the item to reach its updatePaintNode(). The calls are qualified because names of a
// base that depends on the template parameter are not found otherwise.
template<typename Item>
class Exposed : public Item
{
public:
    ShaderType shaderType()
    {
        Item::setSize(QSizeF(100, 50));
        // Without a shadow both kinds of quad would start at 0 and could not be told apart.
        Item::shadow()->setSize(10);
        std::unique_ptr<QSGNode> node(Item::updatePaintNode(nullptr, nullptr));
        auto geometryNode = static_cast<ShadowedRectangleNode *>(node.get());
        // Copied out, as the node and its material go at the end of the function.
        const ShaderType type = static_cast<ShadowedRectangleMaterial *>(geometryNode->material())->shaderType;
        // The low-power quad is not grown by the shadow.
        const QSGGeometry::TexturedPoint2D *vertices = geometryNode->geometry()->vertexDataAsTexturedPoint2D();
        const bool grown = vertices[0].x < 0;
        // Normal has to come with a grown quad and LowPower with one that is not. A mismatch gives
        // -1, which equals no expected type, so the caller's comparison fails.
        return grown == (type == ShaderType::Normal) ? type : ShaderType(-1);
    }
};

ShaderType expected(const char *variable)
{
    // An unset variable also reads as 0 and would pass for Normal, which is why initTestCase()
    // insists that both are set.
    return qEnvironmentVariableIntValue(variable) ? ShaderType::LowPower : ShaderType::Normal;
}
}

class LowPowerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("TST_LOWPOWER_AUTO"));
        QVERIFY(qEnvironmentVariableIsSet("TST_LOWPOWER_TEXTURE"));
    }

    void rectangle_data()
    {
        QTest::addColumn<ShadowedRectangle::RenderType>("renderType");
        QTest::addColumn<ShaderType>("shaderType");
        // Auto is the one row that depends on the environment; the other render types fix the
        // shader.
        QTest::newRow("Auto") << ShadowedRectangle::Auto << expected("TST_LOWPOWER_AUTO");
        QTest::newRow("HighQuality") << ShadowedRectangle::HighQuality << ShaderType::Normal;
        QTest::newRow("LowQuality") << ShadowedRectangle::LowQuality << ShaderType::LowPower;
        QTest::newRow("Software") << ShadowedRectangle::Software << ShaderType::Normal;
    }

    void rectangle()
    {
        QFETCH(ShadowedRectangle::RenderType, renderType);
        QFETCH(ShaderType, shaderType);
        Exposed<ShadowedRectangle> item;
        item.setRenderType(renderType);
        QCOMPARE(item.shaderType(), shaderType);
    }

    // There is no column for the shader, because neither the render type nor the source may change
    // it.
    void texture_data()
    {
        QTest::addColumn<ShadowedRectangle::RenderType>("renderType");
        QTest::addColumn<bool>("withSource");
        const auto types = {ShadowedRectangle::Auto, ShadowedRectangle::HighQuality, ShadowedRectangle::LowQuality};
        for (const auto type : types) {
            const QByteArray name = QMetaEnum::fromType<ShadowedRectangle::RenderType>().valueToKey(type);
            QTest::newRow(name + " with source") << type << true;
            QTest::newRow(name + " without source") << type << false;
        }
    }

    void texture()
    {
        QFETCH(ShadowedRectangle::RenderType, renderType);
        QFETCH(bool, withSource);
        Exposed<ShadowedTexture> item;
        ProviderItem source;
        item.setRenderType(renderType);
        if (withSource) {
            item.setSource(&source);
        }
        QCOMPARE(item.shaderType(), expected("TST_LOWPOWER_TEXTURE"));
    }

    // ShadowedRectangle read the variable with its first node; ShadowedTexture
    // looks at every new node.
    void changedVariable()
    {
        // Flips whichever state the process started with, so the test works in both kinds of run.
        const bool wasSet = qEnvironmentVariableIsSet("TESSARYN_LOWPOWER_HARDWARE");
        if (wasSet) {
            qunsetenv("TESSARYN_LOWPOWER_HARDWARE");
        } else {
            qputenv("TESSARYN_LOWPOWER_HARDWARE", "true");
        }

        Exposed<ShadowedRectangle> rectangle;
        // Still the answer from before the flip, unlike the texture below, which has to follow the
        // new state.
        QCOMPARE(rectangle.shaderType(), expected("TST_LOWPOWER_AUTO"));
        Exposed<ShadowedTexture> texture;
        QCOMPARE(texture.shaderType(), wasSet ? ShaderType::Normal : ShaderType::LowPower);
    }
};

QTEST_MAIN(LowPowerTest)
#include "tst_lowpower.moc"
