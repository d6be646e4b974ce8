/*
 * Creates a GL name of the requested kind and deletes it with the matching call, so both switches
 * have to cover the same kinds, and a GL context has to be current for either.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

GlObject::GlObject(Kind kind) : kind(kind) {
    switch (kind) {
    case Kind::buffer: glGenBuffers(1, &name); break;
    case Kind::texture: glGenTextures(1, &name); break;
    case Kind::vertexArray: glGenVertexArrays(1, &name); break;
    case Kind::framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::program: name = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // An object that was moved from holds 0 and has nothing to delete.
    if (name == 0) return;
    switch (kind) {
    case Kind::buffer: glDeleteBuffers(1, &name); break;
    case Kind::texture: glDeleteTextures(1, &name); break;
    case Kind::vertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::program: glDeleteProgram(name); break;
    }
}
