in vec3 picture;
in vec4 tint;
uniform sampler2DArray sprites;
out vec4 result;

void main() {
    result = tint * texture(sprites, picture).a;
}
