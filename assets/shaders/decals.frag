// Paints the pictures that go over the middle of a face. The layers are in the order of `Decal`.
in vec2 place;
uniform int layer;
out vec4 result;

const vec2 middle = vec2(0.5);
const vec3 wood = vec3(0.56, 0.33, 0.18);

// An opening with a white frame of the given width, and a glint on its glass.
void glaze(vec2 p, float opening, float frame, vec3 glass) {
    fill(opening - frame - 0.014, ink, 0.18);
    fill(opening - frame, white, 1.0);
    fill(opening, mix(glass * vec3(0.78, 0.82, 0.94), glass, smoothstep(0.2, 0.7, p.y)), 1.0);
    fill(max(opening, abs(p.x - p.y + 0.17) - 0.085), white, 0.42);
}

void barAndSill(vec2 p, float opening) {
    fill(max(opening - 0.01, abs(p.x - 0.5) - 0.024), white, 1.0);
    fill(box(p, vec2(0.5, 0.115), vec2(0.37, 0.03)), ink, 0.28);
    fill(box(p, vec2(0.5, 0.17), vec2(0.39, 0.04)), cream, 1.0);
}

float arch(vec2 p, float halfWidth, float bottom, float spring) {
    return max(length(vec2(p.x - 0.5, max(p.y - spring, 0.0))) - halfWidth, bottom - p.y);
}

float braces(vec2 p, vec2 center, vec2 reach, float halfWidth) {
    return stroke(abs(p - center), vec2(0.0), reach, halfWidth);
}

void main() {
    vec2 p = place;
    if (layer == 1 || layer == 2) {  // window, litWindow
        float opening = box(p, vec2(0.5, 0.52), vec2(0.27));
        glaze(p, opening, 0.07, layer == 1 ? paneBlue : vec3(1.0, 0.86, 0.36));
        barAndSill(p, opening);
    } else if (layer == 3) {  // archWindow
        float opening = arch(p, 0.22, 0.24, 0.6);
        glaze(p, opening, 0.065, paneBlue);
        barAndSill(p, opening);
    } else if (layer == 4) {  // porthole
        glaze(p, disc(p, middle, 0.24), 0.08, paneBlue);
    } else if (layer == 5) {  // slit
        float opening = arch(p, 0.11, 0.24, 0.66);
        fill(opening - 0.045, white, 0.35);
        fill(opening, vec3(0.2, 0.25, 0.55), 1.0);
    } else if (layer == 6) {  // door
        float leaf = arch(p, 0.24, -1.0, 0.6);
        fill(leaf - 0.07, cream, 1.0);
        fill(leaf, wood, 1.0);
        fill(max(leaf, abs(abs(p.x - 0.5) - 0.08) - 0.009), ink, 0.3);
        fill(disc(p, vec2(0.65, 0.36), 0.036), vec3(1.0, 0.82, 0.25), 1.0);
    } else if (layer == 7) {  // barnDoor
        float leaf = box(p, vec2(0.5, 0.46), vec2(0.38, 0.4));
        fill(leaf, ink, 0.25);
        fill(min(abs(leaf - 0.02) - 0.036, braces(p, vec2(0.5, 0.46), vec2(0.38, 0.4), 0.03)), white, 1.0);
    } else if (layer == 8) {  // clock
        fill(disc(p, middle, 0.44), ink, 0.9);
        fill(disc(p, middle, 0.39), white, 1.0);
        vec2 quarter = abs(p - middle);
        fill(stroke(vec2(max(quarter.x, quarter.y), min(quarter.x, quarter.y)), vec2(0.3, 0.0), vec2(0.34, 0.0), 0.016), ink, 1.0);
        fill(min(stroke(p, middle, vec2(0.5, 0.75), 0.022), stroke(p, middle, vec2(0.68, 0.44), 0.026)), ink, 1.0);
    } else if (layer == 9) {  // target
        fill(disc(p, middle, 0.38), white, 1.0);
        fill(min(abs(disc(p, middle, 0.24)) - 0.055, disc(p, middle, 0.09)), vec3(0.94, 0.25, 0.25), 1.0);
    } else if (layer == 10) {  // crate
        float battens = min(-box(p, middle, vec2(0.37)), braces(p, middle, vec2(0.4), 0.055));
        fill(-battens, ink, 0.2);
        fill(abs(battens) - 0.008, ink, 0.25);
        fill(battens, white, 0.12);
    } else if (layer == 11) {  // trim
        fill(0.76 - p.y, ink, 0.2);
        fill(0.8 - p.y, cream, 1.0);
    }
    result = canvas;
}
