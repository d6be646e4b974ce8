/*
 * Keeps vertices and 32-bit indices in GL buffers behind one vertex array and draws triangles from
 * them. The constructor records the attribute layout once, and SetVertices has to make room before
 * UpdateVertices overwrites a stretch of it.
 */
#include "engine/render/gl/GlGeometry.h"

#include <GLES3/gl3.h>

GlGeometry::GlGeometry(size_t vertexSize, std::initializer_list<GlAttribute> attributes) : vertexSize(vertexSize) {
    glBindVertexArray(layout.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    // The vertex array remembers this binding, and remembers the vertex buffer through each
    // attribute pointer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.id());
    GLuint location = 0;
    for (const auto& [count, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type == GlAttribute::Type::floats ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              type == GlAttribute::Type::unitBytes, GLsizei(vertexSize),
                              reinterpret_cast<const void*>(offset));
    }
}

void GlGeometry::SetVertices(const void* data, size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * vertexSize), data, GL_DYNAMIC_DRAW);
}

void GlGeometry::UpdateVertices(const void* data, size_t first, size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(first * vertexSize), GLsizeiptr(count * vertexSize), data);
}

void GlGeometry::SetIndices(std::span<const uint32_t> indices) {
    // The index buffer is reached through the bound vertex array; with another one bound, that
    // one's indices would be replaced.
    glBindVertexArray(layout.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
}

void GlGeometry::Draw(size_t first, size_t count) const {
    if (count == 0) return;
    glBindVertexArray(layout.id());
    // GL takes an offset in bytes here: index 6 starts at 24.
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(uint32_t)));
    ++drawCalls;
}
