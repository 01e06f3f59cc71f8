#ifndef TESSARYN_SHADOWEDRECTANGLESHADER_H
#define TESSARYN_SHADOWEDRECTANGLESHADER_H

#include <QSGMaterialShader>

#include "shadowedrectanglematerial.h"
#include "tessarynprimitives_export.h"

namespace Tessaryn::Primitives
{
// Shader of ShadowedRectangleMaterial; fills the uniform block "buf" that
// every shader of the shadowed rectangles declares.
class TESSARYNPRIMITIVES_EXPORT ShadowedRectangleShader : public QSGMaterialShader
{
public:
    // Byte offsets of the members of "buf" (std140 layout).
    enum UniformOffset {
        MatrixOffset = 0,
        AspectOffset = 64,
        OpacityOffset = 72,
        SizeOffset = 76,
        RadiusOffset = 80,
        ColorOffset = 96,
        ShadowColorOffset = 112,
        OffsetOffset = 128,
        BorderWidthOffset = 136,
        BorderColorOffset = 144,
        UniformBlockSize = 160,
    };

    explicit ShadowedRectangleShader(ShadowedRectangleMaterial::ShaderType shaderType);

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

    // The resource path of a shader package: the vertex shader, or the
    // fragment shader of a material's base name in one variant.
    static QString vertexShaderFileName();
    static QString fragmentShaderFileName(const QString &baseName, ShadowedRectangleMaterial::ShaderType shaderType);

protected:
    void setShaders(const QString &baseName, ShadowedRectangleMaterial::ShaderType shaderType);

    static void writeFloat(QByteArray *buffer, int offset, float value);
    static void writeColor(QByteArray *buffer, int offset, const QColor &color);
};

}

#endif
