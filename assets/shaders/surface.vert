// Lights the vertices of `WorldVertex` and lays out their patterns.
// Variants: PATTERN, DECAL, EDGES, GLOSSY, WATER, TRANSLUCENT, and SHADOW_TAPS 0, 1 or 4.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 face;  // xy: 0..1 across the face, zw: its size.
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 style;  // Pattern, decal, flags.
layout(location = 5) in vec4 silhouette;

uniform mat4 toClip, toShadow;
uniform vec3 eye, sunDirection, fillDirection;
uniform vec4 sunColor, ambientSky, ambientEquator, ambientGround, fogPlane;
uniform vec2 shadowTexel;  // Its size in the map and in the world.
uniform float time;
uniform int shownPatterns[17];  // One for each `Pattern`.

out vec4 base;
out vec4 lightAndFog;
#if SHADOW_TAPS > 0
out vec4 shadowPlace;  // w: how much a shadow shows here.
#endif
out vec4 places;  // In the pattern and in the decal.
flat out vec2 layers;
out vec4 rims;  // Distance from the left, bottom, right and top, in rim widths.
#ifdef GLOSSY
out vec3 worldNormal, toEye;
out vec4 outline;
#endif
#ifdef TRANSLUCENT
out vec2 glint;
#endif

const float tileSize = 10.0;
const int stripes = 8, hazard = 9, patches = 13, checker = 15, dots = 16;
const int door = 6, barnDoor = 7, crate = 10;

vec2 patternPlace(int pattern) {
    if (pattern == patches) return position.xz / 300.0;
    vec2 tiles = face.zw / tileSize, whole = round(tiles);
    bool ornament = pattern == stripes || pattern == hazard || pattern == checker || pattern == dots;
    return face.xy * mix(whole, ornament ? vec2(1.0) : tiles, lessThan(whole, vec2(0.5)));
}

vec2 decalPlace(int decal) {
    if (decal >= crate) return face.xy;
    vec2 anchor = vec2(0.5, decal == door || decal == barnDoor ? 0.0 : 0.5);
    return (face.xy - anchor) * face.zw / min(face.zw, face.wz * (decal > barnDoor ? 1.0 : 1.2)) + anchor;
}

void main() {
    int flags = int(style.z);
    bool unlit = (flags & 2) != 0;
    vec3 n = normalize(normal);
    float sun = dot(n, sunDirection);
    vec3 ambient = mix(ambientEquator.rgb, n.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(n.y));
    // Faces turned from the sun differ a little too, or the shaded side of a building would be one flat colour.
    vec3 light = ambient * (1.0 + 0.14 * min(sun, 0.0)) + sunColor.rgb * clamp(max(sun, dot(n, fillDirection)), 0.0, 0.56);

    base = color;
    lightAndFog = vec4(unlit ? vec3(1.0) : light, (flags & 4) != 0 ? 0.0 : dot(fogPlane, vec4(position, 1.0)));
    gl_Position = toClip * vec4(position, 1.0);

#if SHADOW_TAPS > 0
    vec3 lifted = position + (n * 1.6 + sunDirection * 0.6) * shadowTexel.y;
    shadowPlace = vec4((toShadow * vec4(lifted, 1.0)).xyz * 0.5 + 0.5, unlit ? 0.0 : smoothstep(0.0, 0.35, sun));
#endif
#ifdef PATTERN
    layers = vec2(shownPatterns[int(style.x)], style.y);
    places = vec4(patternPlace(int(layers.x)), decalPlace(int(style.y)));
#endif
#ifdef EDGES
    float rimWidth = min(0.06 * min(face.z, face.w), 0.9);
    rims = (flags & 1) != 0 ? vec4(face.xy, 1.0 - face.xy) * face.zwzw / rimWidth : vec4(9.0);
#endif
#ifdef WATER
    places = vec4(position.xz / 80.0 + time * vec2(0.02, 0.006), position.xz / 210.0 - time * vec2(0.007, -0.005));
#endif
#ifdef GLOSSY
    worldNormal = n;
    toEye = eye - position;
    outline = silhouette;
#endif
#ifdef TRANSLUCENT
    glint = vec2(face.x - face.y, (flags & 8) != 0 ? 1.0 : 0.0);
#endif
}
