#version 440

// Rounded rectangle with an optional border, texture and drop shadow, drawn
// from signed distance fields. The build bakes one package per combination of
// ENABLE_BORDER, ENABLE_TEXTURE and LOW_POWER. The low-power variants draw no
// shadow and use a linear edge instead of smoothstep.
//
// Distances and sizes are in uv units: the shorter side of the rectangle is 2
// and radii are fractions of its half (1.0 is fully round).

layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 out_color;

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

#ifdef ENABLE_TEXTURE
layout(binding = 1) uniform sampler2D textureSource;
#endif

// The smallest half-width of an edge: smoothstep over an empty range, or a
// division by a zero width, is undefined.
const float minimum_edge = 1.0e-4;

// Distance from p to the border of a rectangle centred on the origin with the
// half extent h, negative inside. r holds the corner radii in the order
// bottom-right, top-right, bottom-left, top-left.
float sdf_rounded_rectangle(in vec2 p, in vec2 h, in vec4 r)
{
    vec2 side = p.x > 0.0 ? r.xy : r.zw;
    float c = p.y > 0.0 ? side.x : side.y;
    vec2 d = abs(p) - h + c;
    return min(max(d.x, d.y), 0.0) + length(max(d, 0.0)) - c;
}

// Blends target over source where sdf is inside, antialiased over a band of
// smoothing times the screen-space change of sdf.
vec4 sdf_render(in float sdf, in vec4 source, in vec4 target, in float alpha, in float smoothing)
{
    float edge = max(smoothing * fwidth(sdf), minimum_edge);
#ifdef LOW_POWER
    return mix(source, target, alpha * (1.0 - clamp(sdf / edge, 0.0, 1.0)));
#else
    return mix(source, target, alpha * (1.0 - smoothstep(-edge, edge, sdf)));
#endif
}

void main()
{
    vec4 col = vec4(0.0);

#ifdef LOW_POWER
    // The quad is the rectangle itself.
    float inverse_scale = 1.0;
#else
    // The quad grows by the shadow; scale the rectangle back into it.
    float inverse_scale = 1.0 / (1.0 + ubuf.size + 2.0 * length(ubuf.offset));

    vec4 shadow_radius = ubuf.radius + (0.05 / max(ubuf.radius, vec4(0.05))) * 0.5 * ubuf.size;
    float shadow = sdf_rounded_rectangle(uv - ubuf.offset * 2.0 * inverse_scale,
                                         ubuf.aspect * inverse_scale,
                                         shadow_radius * inverse_scale);
    float shadow_edge = max(ubuf.size * 0.5, minimum_edge);
    col = mix(col, ubuf.shadowColor * sign(ubuf.size), 1.0 - smoothstep(-shadow_edge, shadow_edge, shadow));
#endif

    float rect = sdf_rounded_rectangle(uv, ubuf.aspect * inverse_scale, ubuf.radius * inverse_scale);

#ifdef ENABLE_BORDER
    col = sdf_render(rect, col, ubuf.borderColor, 1.0, 0.625);
    float fill = rect + ubuf.borderWidth * inverse_scale * 2.0;
#else
    float fill = rect;
#endif

    col = sdf_render(fill, col, ubuf.color, 1.0, 0.625);

#ifdef ENABLE_TEXTURE
    vec2 texture_uv = (uv / ubuf.aspect + inverse_scale) / (2.0 * inverse_scale);
    vec4 t = texture(textureSource, texture_uv);
    col = sdf_render(fill, col, t, t.a, 0.625);
#endif

    out_color = col * ubuf.opacity;
}
