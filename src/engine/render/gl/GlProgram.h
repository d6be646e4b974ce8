#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

#include <span>
#include <string_view>

/// A linked pair of shaders from assets/shaders. The files leave out the version and precision lines.
class GlProgram {
public:
    /// `defines` is put before both files. Throws `std::runtime_error` with the compiler's message.
    GlProgram(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines = {});

    void Use() const;
    /// These set a uniform of the program in use. One that the shaders lack is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, std::span<const int> values) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Vector3 value) const;
    void Set(const char* uniform, Vector4 value) const;
    void Set(const char* uniform, Color value) const { Set(uniform, Vector4{value.r, value.g, value.b, value.a}); }
    void Set(const char* uniform, const Matrix4& value) const;

private:
    int Location(const char* uniform) const;

    GlObject program{GlObject::Kind::program};
};
