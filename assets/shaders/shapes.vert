// Everything in a DrawList. See shapes.frag for what the parameters mean.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aCorners;
layout(location = 6) in vec4 aClip;
layout(location = 7) in float aClipRadius;

uniform mat4 uToClip;

out vec2 vLocal;
out vec4 vColor;
flat out vec4 vOutlineColor;
flat out vec4 vShape;
flat out vec4 vCorners;
out vec2 vFromClipCenter;
flat out vec3 vClip;

void main() {
    vLocal = aLocal;
    vColor = aColor;
    vOutlineColor = aOutlineColor;
    vShape = aShape;
    vCorners = aCorners;
    vFromClipCenter = aPosition - aClip.xy;
    vClip = vec3(aClip.zw, aClipRadius);
    gl_Position = uToClip * vec4(aPosition, 0.0, 1.0);
}
