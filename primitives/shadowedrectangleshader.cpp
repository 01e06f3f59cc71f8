/*
 * Picks the compiled shader files for one variant and copies a material's values into the uniform
 * block at the offsets of UniformOffset. updateUniformData() writes the matrix and opacity when
 * the render state marks them dirty, and the rest when the material differs from the previous one.
 * The write helpers all end in the same memcpy.
 */
#include "shadowedrectangleshader.h"

#include <QMatrix4x4>

#include <cstring>

using namespace Qt::StringLiterals;

namespace Tessaryn::Primitives
{

namespace
{
const auto shaderFolder = ":/qt/qml/org/vyx/tessaryn/primitives/shaders/"_L1;

void writeBytes(QByteArray *buffer, int offset, const void *data, size_t size)
{
    // Checks for the whole block of 160 bytes, not for this write: the caller must keep offset +
    // size inside it.
    Q_ASSERT(buffer->size() >= ShadowedRectangleShader::UniformBlockSize);
    std::memcpy(buffer->data() + offset, data, size);
}
}

ShadowedRectangleShader::ShadowedRectangleShader(ShadowedRectangleMaterial::ShaderType shaderType)
{
    setShaders(u"shadowedrectangle"_s, shaderType);
}

bool ShadowedRectangleShader::updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    bool changed = false;
    QByteArray *buffer = state.uniformData();

    if (state.isMatrixDirty()) {
        const QMatrix4x4 matrix = state.combinedMatrix();
        // 16 floats of 4 bytes are 64 bytes, so the matrix ends where AspectOffset begins.
        writeBytes(buffer, MatrixOffset, matrix.constData(), 64);
        changed = true;
    }
    if (state.isOpacityDirty()) {
        writeFloat(buffer, OpacityOffset, state.opacity());
        changed = true;
    }

    // The first material has nothing to compare with, so all its values are written. For an equal
    // one, the result tells only whether the matrix or opacity changed.
    if (oldMaterial && newMaterial->compare(oldMaterial) == 0) {
        return changed;
    }

    const auto material = static_cast<ShadowedRectangleMaterial *>(newMaterial);
    const float aspect[2] = {material->aspect.x(), material->aspect.y()};
    writeBytes(buffer, AspectOffset, aspect, sizeof(aspect));
    writeFloat(buffer, SizeOffset, material->size);
    const float radius[4] = {material->radius.x(), material->radius.y(), material->radius.z(), material->radius.w()};
    writeBytes(buffer, RadiusOffset, radius, sizeof(radius));
    writeColor(buffer, ColorOffset, material->color);
    writeColor(buffer, ShadowColorOffset, material->shadowColor);
    const float offset[2] = {material->offset.x(), material->offset.y()};
    writeBytes(buffer, OffsetOffset, offset, sizeof(offset));
    return true;
}

QString ShadowedRectangleShader::vertexShaderFileName()
{
    return shaderFolder + "shadowedrectangle.vert.qsb"_L1;
}

QString ShadowedRectangleShader::fragmentShaderFileName(const QString &baseName, ShadowedRectangleMaterial::ShaderType shaderType)
{
    // The base name "shadowedrectangle" in the LowPower variant gives
    // "shadowedrectangle_lowpower.frag.qsb".
    const auto variant = shaderType == ShadowedRectangleMaterial::ShaderType::LowPower ? "_lowpower"_L1 : ""_L1;
    return shaderFolder + baseName + variant + ".frag.qsb"_L1;
}

// A derived constructor calls this again with its own base name, which replaces the files set by
// the base constructor.
void ShadowedRectangleShader::setShaders(const QString &baseName, ShadowedRectangleMaterial::ShaderType shaderType)
{
    setShaderFileName(QSGMaterialShader::VertexStage, vertexShaderFileName());
    setShaderFileName(QSGMaterialShader::FragmentStage, fragmentShaderFileName(baseName, shaderType));
}

void ShadowedRectangleShader::writeFloat(QByteArray *buffer, int offset, float value)
{
    writeBytes(buffer, offset, &value, sizeof(float));
}

void ShadowedRectangleShader::writeColor(QByteArray *buffer, int offset, const QColor &color)
{
    // Alpha is not multiplied into the colour here: opaque red is written as 1, 0, 0, 1.
    const float values[4] = {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    writeBytes(buffer, offset, values, sizeof(values));
}

}
