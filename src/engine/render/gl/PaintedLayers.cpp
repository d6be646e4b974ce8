/*
 * Paints the layers of a texture array once on the graphics device, and from then on only binds
 * them. Construction draws the largest level of each layer and derives the smaller ones. It leaves
 * its own small viewport set and the screen's framebuffer bound, so callers must set a viewport
 * before they draw.
 */
#include "engine/render/gl/PaintedLayers.h"

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/render/gl/GlProgram.h"

#include <GLES3/gl3.h>

PaintedLayers::PaintedLayers(std::string_view fragmentFile, int layers, Edges edges) {
    // 1 << 8 makes 256, and the chain 256, 128 and so on down to 1 has just 9 levels.
    constexpr int levels = 9, size = 1 << (levels - 1);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.id());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, GL_RGBA8, size, size, layers);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D_ARRAY, axis, edges == Edges::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }

    const GlProgram program("cover.vert", fragmentFile, ReadFile(Engine::AssetPath("shaders/paint.glsl")).value_or(""));
    const GlObject target(GlObject::Kind::framebuffer), noVertices(GlObject::Kind::vertexArray);
    program.Use();
    glBindVertexArray(noVertices.id());
    glBindFramebuffer(GL_FRAMEBUFFER, target.id());
    glViewport(0, 0, size, size);
    for (int layer = 0; layer < layers; ++layer) {
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture.id(), 0, layer);
        program.Set("layer", layer);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Has to wait for the last layer, since it derives the levels of the entire array.
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
}

void PaintedLayers::Bind(int unit, bool blendLevels) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.id());
    // Set at each bind, because the filter belongs to the texture and callers may ask for
    // different ones.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                    blendLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}
