// Copies a finished 3D picture to the screen. With SMOOTH_EDGES it blurs each jagged edge along its own direction.
in vec2 place;
uniform sampler2D picture;
uniform vec2 texel;
out vec4 result;

vec3 at(vec2 offset) {
    return textureLod(picture, place + offset * texel, 0.0).rgb;
}

void main() {
#ifdef SMOOTH_EDGES
    // Each pixel of a 2x2 group looks outwards, so that one sample each tells the slope over 4x4 pixels.
    float brightness = dot(at(mod(floor(gl_FragCoord.xy), 2.0) - 0.5), vec3(0.4, 0.45, 0.15));
    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));
    // An edge that is nearly upright or level has long steps, and needs a longer blur. A faint one gets none.
    along /= min(abs(along.x), abs(along.y)) * 4.0 + 0.12;
    along /= max(1.0, max(abs(along.x), abs(along.y)) / 1.25);
    result = vec4(0.5 * (at(along) + at(-along)), 1.0);
#else
    result = vec4(at(vec2(0.0)), 1.0);
#endif
}
