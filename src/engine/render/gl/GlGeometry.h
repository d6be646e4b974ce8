#pragma once

#include "engine/render/gl/GlObject.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

/// One shader input; the inputs take their locations in the order in which they are listed.
struct GlAttribute {
    enum class Type {
        floats,
        unitBytes,  ///< 0..255 arrives as 0..1.
        bytes,      ///< 0..255 arrives as that float.
    };

    int count;
    Type type;
    size_t offset;
};

/// A vertex buffer, a buffer of 32-bit triangle indices and their layout.
class GlGeometry {
public:
    GlGeometry(size_t vertexSize, std::initializer_list<GlAttribute> attributes);

    /// Replaces all vertices. With null `data` it only makes room.
    void SetVertices(const void* data, size_t count);
    /// Overwrites `count` vertices from `first` on with `data`.
    void UpdateVertices(const void* data, size_t first, size_t count);
    void SetIndices(std::span<const uint32_t> indices);
    /// Draws `count` indices from `first` on as triangles.
    void Draw(size_t first, size_t count) const;

    /// Every `Draw` adds one; the renderer resets it as a picture begins.
    static inline int drawCalls = 0;

private:
    GlObject layout{GlObject::Kind::vertexArray};
    GlObject vertexBuffer{GlObject::Kind::buffer}, indexBuffer{GlObject::Kind::buffer};
    size_t vertexSize;
};
