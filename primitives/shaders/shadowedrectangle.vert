#version 440

// Shared by every material of ShadowedRectangle and ShadowedTexture. uv runs
// from -aspect at the top-left corner of the quad to +aspect at its
// bottom-right corner.

layout(location = 0) in vec4 in_vertex;
layout(location = 1) in vec2 in_uv;

layout(location = 0) out vec2 uv;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec2 aspect;
    float opacity;
    float size;
    vec4 radius;
    vec4 color;
    vec4 shadowColor;
    vec2 offset;
    float borderWidth;
    vec4 borderColor;
} ubuf;

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    uv = (-1.0 + 2.0 * in_uv) * ubuf.aspect;
    gl_Position = ubuf.matrix * in_vertex;
}
