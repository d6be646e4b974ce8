// Brushes for the shaders that paint patterns, decals and sprites. Shapes are signed distances in picture widths.
const vec3 white = vec3(1.0);
const vec3 ink = vec3(0.137, 0.125, 0.290);
const vec3 cream = vec3(1.0, 0.957, 0.863);
const vec3 paneBlue = vec3(0.310, 0.659, 0.910);

vec4 canvas = vec4(0.0);  // Premultiplied.

void wash(vec3 color, float alpha) {
    canvas = mix(canvas, vec4(color, 1.0), alpha);
}

void fill(float shape, vec3 color, float alpha) {
    wash(color, alpha * clamp(0.5 - shape * 256.0, 0.0, 1.0));
}

// Towards white above zero, towards ink below.
void shade(float amount) {
    wash(amount > 0.0 ? white : ink, abs(amount));
}

float box(vec2 p, vec2 center, vec2 halfSize) {
    vec2 d = abs(p - center) - halfSize;
    return max(d.x, d.y);
}

float disc(vec2 p, vec2 center, float radius) {
    return distance(p, center) - radius;
}

float stroke(vec2 p, vec2 from, vec2 to, float halfWidth) {
    vec2 along = to - from;
    return distance(p, from + along * clamp(dot(p - from, along) / dot(along, along), 0.0, 1.0)) - halfWidth;
}

float noise(vec2 seed) {
    return fract(sin(dot(seed + 1.7, vec2(12.9898, 78.233))) * 437.585);
}
