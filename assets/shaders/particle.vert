layout(location = 0) in vec3 position;
layout(location = 2) in vec4 face;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 style;  // x: sprite, w: glow.
uniform mat4 toClip;
out vec3 picture;
out vec4 tint;

void main() {
    picture = vec3(face.xy, style.x);
    tint = vec4(color.rgb, 1.0 - style.w / 255.0) * color.a;
    gl_Position = toClip * vec4(position, 1.0);
}
