// Paints the tiles that are laid over a face's colour. The layers are in the order of `Pattern`.
in vec2 place;
uniform int layer;
out vec4 result;

// Courses of blocks, every second one shifted, with joints of `joint` shade and a lit upper rim.
void courses(vec2 p, vec2 count, float jointWidth, float joint, float variety) {
    vec2 cell = p * count;
    cell.x += 0.5 * mod(floor(cell.y), 2.0);
    vec2 inside = fract(cell), rim = min(inside, 1.0 - inside) / count;
    shade((noise(mod(floor(cell), count)) - 0.5) * variety);
    fill((1.0 - inside.y) / count.y - jointWidth * 2.2, white, 0.14);
    fill(min(rim.x, rim.y) - jointWidth, joint > 0.0 ? cream : ink, abs(joint));
}

void boards(vec2 p) {
    float row = floor(p.y * 4.0), inside = fract(p.y * 4.0);
    shade((noise(vec2(row, 2.0)) - 0.5) * 0.16);
    fill(abs(inside - 0.86) / 4.0 - 0.014, white, 0.14);
    fill(stroke(vec2(fract(p.x + noise(vec2(row, 5.0))), inside / 4.0), vec2(0.2, 0.11), vec2(0.55, 0.11), 0.006), ink, 0.12);
    fill(min(inside, 1.0 - inside) / 4.0 - 0.014, ink, 0.30);
}

// Many-sided blotches that wrap around the tile.
void patches(vec2 p) {
    for (int i = 0; i < 26; ++i) {
        float n = float(i);
        vec2 d = fract(p - vec2(n * 0.7549, n * 0.5698) - 0.06 * noise(vec2(n, 1.0))) - 0.5;
        float slice = 6.2832 / 7.0, angle = mod(atan(d.y, d.x) + n, slice) - slice / 2.0;
        fill(length(d) * cos(angle) - 0.035 - 0.06 * noise(vec2(n, 3.0)), i % 2 == 0 ? white : ink, i % 2 == 0 ? 0.09 : 0.06);
    }
}

void main() {
    vec2 p = place, pair = fract(p * 2.0);
    if (layer == 1) {  // brick
        courses(p, vec2(2.0, 4.0), 0.013, 0.36, 0.18);
    } else if (layer == 2 || layer == 3) {  // planks, boards
        boards(layer == 2 ? p : p.yx);
    } else if (layer == 4) {  // stone
        courses(p, vec2(1.0, 2.0), 0.016, -0.24, 0.16);
    } else if (layer == 5) {  // roofTiles
        vec2 cell = p * 4.0;
        cell.x += 0.5 * mod(floor(cell.y), 2.0);
        vec2 inside = fract(cell);
        float scallop = (length(vec2(inside.x - 0.5, min(inside.y - 0.5, 0.0))) - 0.47) / 4.0;
        shade((noise(mod(floor(cell), 4.0)) - 0.5) * 0.14);
        wash(white, 0.14 * (1.0 - inside.y));
        fill(-scallop, ink, 0.26);
    } else if (layer == 6) {  // glassGrid
        float pane = box(pair, vec2(0.5), vec2(0.4)) / 2.0;
        fill(pane, mix(paneBlue * vec3(0.8, 0.82, 0.95), paneBlue, pair.y), 0.92);
        fill(max(pane, (pair.x - pair.y + 0.12) / 2.0), white, 0.26);
    } else if (layer == 7) {  // corrugated
        shade(clamp(sin(p.x * 6.2832 * 5.0) * 2.0, -1.0, 0.8) * 0.16);
    } else if (layer == 8) {  // stripes
        fill(abs(p.y - 0.5) - 0.22, white, 0.95);
    } else if (layer == 9) {  // hazard
        fill((abs(fract((p.x + p.y) * 2.0) - 0.5) - 0.25) / 3.0, ink, 0.9);
    } else if (layer == 10) {  // panels
        wash(white, 0.1 * p.y);
        fill(-box(p, vec2(0.5), vec2(0.484)), ink, 0.24);
        fill(disc(abs(p - 0.5), vec2(0.38), 0.034), ink, 0.28);
        fill(disc(abs(p - vec2(0.49, 0.51)), vec2(0.38), 0.02), white, 0.45);
    } else if (layer == 11) {  // lattice
        fill(box(fract(p * 3.0), vec2(0.5), vec2(0.36)) / 3.0, cream, 0.96);
    } else if (layer == 12) {  // straw
        float stalk = floor(p.x * 20.0);
        shade((noise(vec2(stalk, mod(floor(p.y * 3.0 + noise(vec2(stalk, 9.0))), 3.0))) - 0.42) * 0.34);
    } else if (layer == 13) {
        patches(p);
    } else if (layer == 14) {  // cobbles
        courses(p, vec2(2.0, 2.0), 0.02, -0.12, 0.14);
    } else if (layer == 15) {  // checker
        wash(white, 0.9 * mod(floor(p.x * 4.0) + floor(p.y * 4.0), 2.0));
    } else if (layer == 16) {  // dots
        fill(disc(fract(p * 4.0 + vec2(0.5 * floor(p.y * 4.0), 0.0)), vec2(0.5), 0.26) / 4.0, white, 0.95);
    } else if (layer == 17) {  // ripples
        for (int i = 0; i < 14; ++i) {
            float n = float(i), reach = 0.02 + 0.04 * noise(vec2(n, 4.0));
            vec2 d = fract(p - vec2(n * 0.7549, n * 0.5698)) - 0.5;
            d.y += 0.003 * sin(d.x * 110.0);
            fill(stroke(d, vec2(-reach, 0.0), vec2(reach, 0.0), i % 2 == 0 ? 0.007 : 0.03), white, i % 2 == 0 ? 0.6 : 0.09);
        }
    }
    result = canvas;
}
