/*
 * Wraps the OpenGL objects that the drawing passes share: linked shader programs, vertex attribute
 * setup and frames to draw into. A program is compiled and linked as it is constructed, so a live
 * one can always be used. A frame is drawn into after `Bind`, and its picture reaches the colour
 * texture in `Resolve`, which `Read` and `Present` call first. These methods leave their
 * framebuffer bindings changed, so callers bind again before they draw on.
 */
#include <array>
#include <string>

#include <fmt/core.h>

#include "platform/render/gl/objects_impl.h"

namespace Engine::Gl {
namespace {

/// Returns the compiler's complaints, or nothing when it succeeds.
std::string Attach(GLuint program, GLenum stage, Program::Source pieces) {
    // GLSL ES accepts the version line only at the very start, so it goes in before the caller's
    // pieces.
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const std::string_view piece : pieces) source += piece;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // The zero-filled log is what makes the result an empty string when the compilation succeeds.
    std::array<char, 1024> log{};
    if (!compiled) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // OpenGL only marks an attached shader for deletion, so it lives until its program is deleted.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

void FloatAttribute(GLuint location, int count, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), Offset(offset));
}

void ColorAttribute(GLuint location, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, static_cast<GLsizei>(stride), Offset(offset));
}

Program::Program(Source vertex, Source fragment) : name_(glCreateProgram()) {
    const std::string complaints =
        Attach(name_, GL_VERTEX_SHADER, vertex) + Attach(name_, GL_FRAGMENT_SHADER, fragment);
    // Linking goes ahead even after a failed compilation. It then fails too, which leaves one
    // place to handle both errors.
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
    // The destructor does not run for a constructor that throws, so the name is released here.
    glDeleteProgram(name_);
    throw Core::FormatError("A shader does not compile: " + (complaints.empty() ? log.data() : complaints));
}

Program::~Program() {
    glDeleteProgram(name_);
}

Frame::Frame(int width, int height, int samples) : width_(width), height_(height), samples_(samples) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // From here on the calls act on the framebuffer that is drawn into: the multisampled one above
    // one sample, else the one that holds the texture.
    Bind();
    if (samples_ > 1) AttachBuffer(sampleColors_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    AttachBuffer(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Core::NotSupportedError(fmt::format("The graphics device cannot draw {}x{} pixels", width, height));
    }
    glClearBufferfv(GL_COLOR, 0, std::array<float, 4>{}.data());
}

void Frame::AttachBuffer(GLuint buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples asks for ordinary storage, which matches the single-sampled texture when both
    // are in one framebuffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_ > 1 ? samples_ : 0, format, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

bool Frame::Is(int width, int height, int samples) const {
    return width == width_ && height == height_ && samples == samples_;
}

void Frame::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 1 ? multisampled_ : resolved_);
    glViewport(0, 0, width_, height_);
}

// Copies from whatever is bound for reading, so the caller binds the source first.
void Frame::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Frame::Resolve() const {
    // With one sample the drawing went straight into the texture, and there is nothing to copy.
    if (samples_ > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
        CopyTo(resolved_);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
}

std::shared_ptr<Texture> Frame::Read() const {
    auto picture = std::make_shared<Texture>(width_, height_);
    Resolve();
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture->Pixels().data());
    return picture;
}

void Frame::Present() const {
    Resolve();
    CopyTo(0);
}

}  // namespace Engine::Gl
