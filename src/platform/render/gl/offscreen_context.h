#pragma once

namespace Engine::Gl {

/// An OpenGL ES 3 context without a surface, which needs no display. It is current on this thread while it lives.
class OffscreenContext {
public:
    /// Throws NotSupportedError when the system has none to give.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* display_;
    void* context_ = nullptr;
};

}  // namespace Engine::Gl
