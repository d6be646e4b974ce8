#pragma once

#include <utility>

/// Owns one GL name. Like everything in this folder it is for the engine's drawing code only, and is made in
/// `System::Draw`.
class GlObject {
public:
    enum class Kind { buffer, texture, vertexArray, framebuffer, renderbuffer, program };

    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    ~GlObject();

    unsigned id() const { return name; }

private:
    Kind kind;
    unsigned name = 0;
};
