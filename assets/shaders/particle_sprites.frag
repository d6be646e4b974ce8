// Paints the white pictures of particles. The layers are in the order of `ParticleSprite`.
in vec2 place;
uniform int layer;
out vec4 result;

// A star with straight sides between its tips and its notches.
float star(vec2 p, float points, float tip, float notch) {
    float slice = 3.14159 / points, angle = abs(mod(atan(p.x, p.y) + slice, 2.0 * slice) - slice);
    vec2 side = notch * vec2(cos(slice), sin(slice)) - vec2(tip, 0.0);
    return dot(length(p) * vec2(cos(angle), sin(angle)) - vec2(tip, 0.0), normalize(vec2(side.y, -side.x)));
}

void main() {
    vec2 p = place - 0.5;
    float reach = length(p), shape = 1.0;
    if (layer == 0) wash(white, pow(smoothstep(0.0, 1.0, 1.0 - reach * 2.05), 1.3));
    if (layer == 1) shape = reach - 0.46;
    if (layer == 2) fill(reach - 0.48, white, pow(smoothstep(0.37, 0.465, reach), 2.0));
    if (layer == 3) shape = min(star(p, 5.0, 0.49, 0.09), star(-p, 5.0, 0.36, 0.1));
    if (layer == 4) shape = star(p, 4.0, 0.48, 0.12);
    if (layer == 5) shape = star(p, 5.0, 0.47, 0.24);
    if (layer == 6) shape = box(p, vec2(0.0), vec2(0.44, 0.28));
    fill(shape, white, 1.0);
    result = canvas;
}
