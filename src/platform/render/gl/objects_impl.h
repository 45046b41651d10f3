#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include <GLES3/gl3.h>

#include "platform/render/texture.h"

/// The OpenGL ES 3.0 side of drawing. Everything in here needs a current context, in its destructor too.
namespace Engine::Gl {

/// Owns the name of an OpenGL object.
template <auto generate, auto release>
class Name {
public:
    Name() { generate(1, &name_); }
    ~Name() { release(1, &name_); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};
using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds a buffer and replaces all that it holds.
template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// A place in a bound buffer, in the form that OpenGL takes it.
inline const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Indexed triangles, and the record of how their vertices are laid out.
struct Triangles {
    /// Leaves them bound, ready for attributes to be set.
    template <class Vertex>
    void Set(std::span<const Vertex> vertexData, std::span<const std::uint32_t> indexData, GLenum usage) const {
        glBindVertexArray(layout);
        Fill(GL_ARRAY_BUFFER, vertices, vertexData, usage);
        Fill(GL_ELEMENT_ARRAY_BUFFER, indices, indexData, usage);
    }

    VertexArrayName layout;
    BufferName vertices;
    BufferName indices;
};

/// Feeds an attribute from the bound array buffer: `count` floats, or a ByteColor.
void FloatAttribute(GLuint location, int count, std::size_t stride, std::size_t offset);
void ColorAttribute(GLuint location, std::size_t stride, std::size_t offset);

class Program {
public:
    using Source = std::initializer_list<std::string_view>;

    /// Each source is joined from pieces, after the version line. Throws FormatError with the compiler's message.
    Program(Source vertex, Source fragment);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

/// Something to draw into: a colour texture and a depth buffer.
class Frame {
public:
    /// Throws NotSupportedError when the device cannot make one of that size.
    Frame(int width, int height, int samples);

    bool Is(int width, int height, int samples) const;

    /// Makes it the destination of drawing.
    void Bind() const;

    /// Brings the texture up to date with what was drawn, and makes it the source of reading and copying.
    void Resolve() const;

    GLuint ColorTexture() const { return texture_; }
    std::shared_ptr<Texture> Read() const;

    /// Copies the resolved picture to the context's own surface.
    void Present() const;

private:
    void AttachBuffer(GLuint buffer, GLenum format, GLenum attachment) const;
    void CopyTo(GLuint framebuffer) const;

    int width_;
    int height_;
    int samples_;
    TextureName texture_;
    FramebufferName resolved_;
    FramebufferName multisampled_;
    RenderbufferName sampleColors_;
    RenderbufferName depth_;
};

}  // namespace Engine::Gl
