/*
 * Checks the built module from the outside: the files in its resources, the contents of its shader
 * packages and its types as a QML document sees them. The list of shader files drives both the
 * check that the files exist and the rows of the package test, so one new entry is covered twice.
 * The package test compares reflection data with the constants of ShadowedRectangleShader, which
 * ties the shaders to the C++ layout. The QML tests compile small documents from strings and read
 * the result through properties.
 */
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <rhi/qshader.h>

#include "qmldirlines.h"
#include "shadowedrectangleshader.h"
#include "tessaryntestsupport.h"

using namespace Qt::StringLiterals;

using namespace Tessaryn::Primitives;

namespace
{
const QString shaderFolder = u":/qt/qml/org/vyx/tessaryn/primitives/shaders/"_s;

// The vertex shader has to stay first, because initTestCase() compares the first entry with the
// name ShadowedRectangleShader gives. The order of the others does not matter.
const QStringList shaderFiles = {
    u"shadowedrectangle.vert.qsb"_s,
    u"shadowedrectangle.frag.qsb"_s,
    u"shadowedrectangle_lowpower.frag.qsb"_s,
    u"shadowedborderrectangle.frag.qsb"_s,
    u"shadowedborderrectangle_lowpower.frag.qsb"_s,
    u"shadowedtexture.frag.qsb"_s,
    u"shadowedtexture_lowpower.frag.qsb"_s,
    u"shadowedbordertexture.frag.qsb"_s,
    u"shadowedbordertexture_lowpower.frag.qsb"_s,
};
}

class PrimitivesModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Loading the library is enough: no engine has imported the module yet.
        QCOMPARE(ShadowedRectangleShader::vertexShaderFileName(), shaderFolder + shaderFiles.first());
        // Checked here one by one, so that a file left out of the resources is reported by name
        // before shaderPackage() tries to open it.
        for (const QString &file : shaderFiles) {
            QVERIFY2(QFile::exists(shaderFolder + file), qPrintable(file));
        }
        Tessaryn::Test::searchPlatformPluginQuietly();
    }

    void init()
    {
        // Qt Test drops this setting after each test function, so it is set again before the next.
        // initTestCase() runs before the first init() and is not covered by it.
        QTest::failOnWarning();
    }

    void qmldirInResources()
    {
        // The lines are compared whole and in order, so a new type, dependency or version in the
        // module fails here until the list below follows.
        const QStringList lines = Tessaryn::Test::qmldirLines(u"org.vyx.tessaryn.primitives"_s);
        const QStringList expected = {
            u"module org.vyx.tessaryn.primitives"_s,
            u"linktarget TessarynPrimitivesplugin"_s,
            u"optional plugin qml_org_vyx_tessaryn_primitives_TessarynPrimitivesplugin"_s,
            u"classname org_vyx_tessaryn_primitivesPlugin"_s,
            u"typeinfo TessarynPrimitives.qmltypes"_s,
            u"depends QtQuick"_s,
            u"depends org.vyx.tessaryn.platform"_s,
            u"prefer :/qt/qml/org/vyx/tessaryn/primitives/"_s,
            u"Separator 2.0 Separator.qml"_s,
            u"ShadowedImage 2.0 ShadowedImage.qml"_s,
        };
        QCOMPARE(lines, expected);
    }

    void shaderPackage_data()
    {
        QTest::addColumn<QString>("file");
        // The file name is also the row name, so a failure says which package is wrong.
        for (const QString &file : shaderFiles) {
            QTest::newRow(qPrintable(file)) << file;
        }
    }

    // Every package carries the variants the graphics backends need, the
    // GLSL ES 100 one among them, and the uniform block the shader classes
    // write.
    void shaderPackage()
    {
        QFETCH(QString, file);
        QFile package(shaderFolder + file);
        QVERIFY(package.open(QIODevice::ReadOnly));
        // Data that cannot be deserialized gives an invalid QShader instead of an error, hence the
        // check on the next line.
        const QShader shader = QShader::fromSerialized(package.readAll());
        QVERIFY(shader.isValid());

        // The file name decides what is expected: shadowedrectangle.vert.qsb must hold a vertex
        // stage, and the other eight a fragment stage.
        const bool vertex = file.endsWith(".vert.qsb"_L1);
        QCOMPARE(shader.stage(), vertex ? QShader::VertexStage : QShader::FragmentStage);

        // The GlslEs flag is part of the version, so the key with GLSL 100 matches the ES variant
        // only. A package may hold more variants than these; just the absence of one fails.
        const QList<QShaderKey> keys = {
            {QShader::SpirvShader, QShaderVersion(100)},
            {QShader::GlslShader, QShaderVersion(100, QShaderVersion::GlslEs)},
            {QShader::GlslShader, QShaderVersion(120)},
            {QShader::GlslShader, QShaderVersion(150)},
            {QShader::HlslShader, QShaderVersion(50)},
            {QShader::MslShader, QShaderVersion(12)},
        };
        for (const QShaderKey &key : keys) {
            QVERIFY2(shader.availableShaders().contains(key), qPrintable(u"%1 %2"_s.arg(int(key.source())).arg(key.sourceVersion().version())));
            // Qt Quick merges geometry into batches with a separate variant of the vertex shader.
            // It must exist for each target in the vertex package and in no fragment package, so
            // the comparison with vertex checks both directions.
            const QShaderKey batchable(key.source(), key.sourceVersion(), QShader::BatchableVertexShader);
            QCOMPARE(shader.availableShaders().contains(batchable), vertex);
        }

        const QShaderDescription description = shader.description();
        const QList<QShaderDescription::UniformBlock> blocks = description.uniformBlocks();
        QCOMPARE(blocks.size(), 1);
        const QShaderDescription::UniformBlock &block = blocks.first();
        QCOMPARE(block.blockName, "buf");
        QCOMPARE(block.structName, "ubuf");
        QCOMPARE(block.binding, 0);
        // Each package declares the same block, although a plain rectangle has no use for the
        // border members. One layout in C++ can then serve them all.
        QCOMPARE(block.size, int(ShadowedRectangleShader::UniformBlockSize));

        // The pairs follow the order of declaration in the shader. A member that is added,
        // removed, renamed or moved makes the lists differ, even if the block size happens to stay
        // the same.
        const QList<std::pair<QByteArray, int>> expectedMembers = {
            {"matrix", ShadowedRectangleShader::MatrixOffset},
            {"aspect", ShadowedRectangleShader::AspectOffset},
            {"opacity", ShadowedRectangleShader::OpacityOffset},
            {"size", ShadowedRectangleShader::SizeOffset},
            {"radius", ShadowedRectangleShader::RadiusOffset},
            {"color", ShadowedRectangleShader::ColorOffset},
            {"shadowColor", ShadowedRectangleShader::ShadowColorOffset},
            {"offset", ShadowedRectangleShader::OffsetOffset},
            {"borderWidth", ShadowedRectangleShader::BorderWidthOffset},
            {"borderColor", ShadowedRectangleShader::BorderColorOffset},
        };
        QList<std::pair<QByteArray, int>> members;
        for (const QShaderDescription::BlockVariable &member : block.members) {
            members.append({member.name, member.offset});
        }
        QCOMPARE(members, expectedMembers);

        // Matches the four shadowedtexture and shadowedbordertexture packages. Their sampler takes
        // binding 1, since the uniform block has binding 0; the other five packages must have no
        // sampler.
        const bool textured = file.contains("texture"_L1);
        const QList<QShaderDescription::InOutVariable> samplers = description.combinedImageSamplers();
        QCOMPARE(samplers.size(), textured ? 1 : 0);
        if (textured) {
            QCOMPARE(samplers.first().name, "textureSource");
            QCOMPARE(samplers.first().binding, 1);
        }

        if (vertex) {
            // Sorted by location, so the check does not depend on the order in which the
            // description lists the inputs. A missing location gives an empty name and fails the
            // comparison.
            QMap<int, QByteArray> inputs;
            for (const QShaderDescription::InOutVariable &input : description.inputVariables()) {
                inputs.insert(input.location, input.name);
            }
            QCOMPARE(inputs.value(0), "in_vertex");
            QCOMPARE(inputs.value(1), "in_uv");
            QCOMPARE(description.outputVariables().size(), 1);
            QCOMPARE(description.outputVariables().first().name, "uv");
        } else {
            // The counterpart of the vertex branch: its single output, uv, is the single input a
            // fragment shader may ask for.
            QCOMPARE(description.inputVariables().size(), 1);
            QCOMPARE(description.inputVariables().first().name, "uv");
            QCOMPARE(description.outputVariables().first().name, "out_color");
        }
    }

    void typesInEveryVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("unversioned") << QString();
        QTest::newRow("2.0") << u"2.0"_s;
        QTest::newRow("2.5") << u"2.5"_s;
    }

    void typesInEveryVersion()
    {
        QFETCH(QString, version);
        // Declared before the component and the root object, so it is destroyed after them.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(uR"(import QtQuick
import org.vyx.tessaryn.primitives %1
Item {
    property ShadowedRectangle rectangle: ShadowedRectangle { border.width: 2; corners.topLeftRadius: 3; shadow.size: 4 }
    property ShadowedTexture texture: ShadowedTexture { source: Item {} }
    property int lowQuality: ShadowedRectangle.LowQuality
    property Icon icon: Icon { roundToIconSize: false }
    property int loading: Icon.Loading
})"_s.arg(version)
                              .toUtf8(),
                          {});
        // create() returns null if the document does not compile, for instance when the module has
        // no such version; errorString() then carries the reason into the failure message.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));

        // Read by name through the meta-object, which shows the types as QML sees them and needs
        // none of their headers.
        auto rectangle = root->property("rectangle").value<QObject *>();
        QVERIFY(rectangle);
        // A type written in QML would report a generated class name, so this also shows that the
        // type comes straight from C++.
        QCOMPARE(rectangle->metaObject()->className(), "ShadowedRectangle");
        QCOMPARE(rectangle->property("border").value<QObject *>()->property("width").toReal(), 2.0);
        QCOMPARE(rectangle->property("corners").value<QObject *>()->property("topLeftRadius").toReal(), 3.0);
        QCOMPARE(rectangle->property("shadow").value<QObject *>()->property("size").toReal(), 4.0);

        auto texture = root->property("texture").value<QObject *>();
        QVERIFY(texture);
        QVERIFY(texture->property("source").value<QQuickItem *>());
        // Pins the number behind the enum value, which documents can store in an int property as
        // this one does.
        QCOMPARE(root->property("lowQuality").toInt(), 2);

        auto icon = root->property("icon").value<QQuickItem *>();
        QVERIFY(icon);
        QCOMPARE(icon->metaObject()->className(), "Icon");
        QCOMPARE(icon->property("roundToIconSize").toBool(), false);
        QCOMPARE(root->property("loading").toInt(), 2);
    }

    void groupsAreNotCreatable_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("BorderGroup") << u"BorderGroup"_s;
        QTest::newRow("ShadowGroup") << u"ShadowGroup"_s;
        QTest::newRow("CornersGroup") << u"CornersGroup"_s;
    }

    void groupsAreNotCreatable()
    {
        QFETCH(QString, type);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(u"import org.vyx.tessaryn.primitives\n%1 {}"_s.arg(type).toUtf8(), {});
        // The error comes up while the document is compiled, so no create() is needed. Exactly one
        // error is expected, without any that follow from it.
        QVERIFY(component.isError());
        const QList<QQmlError> errors = component.errors();
        QCOMPARE(errors.size(), 1);
        // The engine's own text: the types give no reason.
        QCOMPARE(errors.first().description(), u"Type cannot be created in QML."_s);
    }
};

QTEST_MAIN(PrimitivesModuleTest)
#include "tst_primitivesmodule.moc"
