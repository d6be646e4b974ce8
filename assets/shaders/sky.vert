layout(location = 0) in vec3 direction;
layout(location = 1) in vec4 color;
uniform mat4 toClip;
out vec3 tint;

void main() {
    tint = color.rgb;
    vec4 clip = toClip * vec4(direction, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);  // Behind everything.
}
