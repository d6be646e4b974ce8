/*
 * Builds a GL program from a vertex and a fragment shader file and sets its uniforms by name. The
 * constructor compiles and attaches each stage, then links, and throws with GL's own message when
 * compiling or linking fails. Use has to come before Set, because the glUniform calls write to
 * whichever program is current.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/Engine.h"
#include "engine/core/Files.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace {

// The #version line has to come first in a shader, so `defines` go in after this text.
constexpr std::string_view preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                      "precision highp sampler2DArray;\nprecision highp sampler2DShadow;\n";

void Attach(GLuint program, GLenum stage, std::string_view file, std::string_view defines) {
    const auto body = ReadFile(Engine::AssetPath("shaders") / file);
    if (!body) throw std::runtime_error(fmt::format("The shader {} is missing", file));
    // The #line directive restarts the count, so that compile messages give the line numbers of
    // the file itself.
    const std::string source = fmt::format("{}{}\n#line 1\n{}", preamble, defines, *body);
    const char* text = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it for as long as it is attached to the program. It
    // comes before the throw so that a failed shader is marked too.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("The shader {} does not compile: {}", file, message));
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines) {
    Attach(program.id(), GL_VERTEX_SHADER, vertexFile, defines);
    Attach(program.id(), GL_FRAGMENT_SHADER, fragmentFile, defines);
    glLinkProgram(program.id());
    GLint linked = 0;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[1024] = {};
    glGetProgramInfoLog(program.id(), sizeof message, nullptr, message);
    throw std::runtime_error(fmt::format("The shaders {} and {} do not link: {}", vertexFile, fragmentFile, message));
}

void GlProgram::Use() const {
    glUseProgram(program.id());
}

int GlProgram::Location(const char* uniform) const {
    // A name that the linked program does not use gives -1, which the glUniform calls ignore.
    return glGetUniformLocation(program.id(), uniform);
}

void GlProgram::Set(const char* uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void GlProgram::Set(const char* uniform, std::span<const int> values) const {
    glUniform1iv(Location(uniform), GLsizei(values.size()), values.data());
}

void GlProgram::Set(const char* uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void GlProgram::Set(const char* uniform, Vector2 value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, Vector3 value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, Vector4 value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Matrix4& value) const {
    // Matrices are stored column by column, as GL expects them, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}
