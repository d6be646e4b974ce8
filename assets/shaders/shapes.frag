// Compiled once for each of FLAT, BOX, SECTOR, GLYPH and SPRITE, with and without CLIPPED.
// Distances are in pixels and negative inside; colours are premultiplied by alpha.
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vOutlineColor;
flat in vec4 vShape;
flat in vec4 vCorners;
in vec2 vFromClipCenter;
flat in vec3 vClip;  // Half size, corner radius.

uniform sampler2D uAtlas;

out vec4 color;

float BoxDistance(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - radius;
}

// `sharpness` is one over the width in which the edge fades.
vec4 Shade(float distance, float outline, float sharpness) {
    float inOutline = outline > 0.0 ? clamp(distance + outline + 0.5, 0.0, 1.0) : 0.0;
    float cover = clamp(0.5 - distance * sharpness, 0.0, 1.0);
    return mix(vColor, vOutlineColor, inOutline) * (sharpness < 1.0 ? cover * cover * (3.0 - 2.0 * cover) : cover);
}

void main() {
#if defined(FLAT)
    color = vColor;
#elif defined(BOX)
    // vShape: half size, outline, sharpness. vCorners: radii, clockwise from the top left.
    vec2 side = vLocal.y > 0.0 ? vCorners.xy : vCorners.wz;
    color = Shade(BoxDistance(vLocal, vShape.xy, vLocal.x < 0.0 ? side.x : side.y), vShape.z, vShape.w);
#elif defined(SECTOR)
    // vShape: inner and outer radius, outline, and a large number for a whole ring. vCorners.xy: along the right edge.
    vec2 p = vec2(abs(vLocal.x), vLocal.y);
    float radius = length(p);
    float across = p.x * vCorners.y - p.y * vCorners.x;
    float wedge = (dot(p, vCorners.xy) > 0.0 ? across : across > 0.0 ? radius : -radius) - vShape.w;
    color = Shade(max(wedge, max(vShape.x - radius, radius - vShape.y)), vShape.z, 1.0);
#elif defined(GLYPH)
    // vShape.xy: the slope and bias from the distance field to coverage.
    color = vColor * clamp(textureLod(uAtlas, vLocal, 0.0).r * vShape.x + vShape.y, 0.0, 1.0);
#elif defined(SPRITE)
    // vShape.x: how grey. The bias keeps small icons crisp.
    vec4 texel = texture(uAtlas, vLocal, -0.6);
    color = vColor * vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), vShape.x), texel.a);
#endif
#ifdef CLIPPED
    color *= clamp(0.5 - BoxDistance(vFromClipCenter, vClip.xy, vClip.z), 0.0, 1.0);
#endif
}
