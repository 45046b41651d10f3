#pragma once

#include <filesystem>
#include <memory>

#include <gmock/gmock.h>

#include "platform/render/texture.h"

namespace Testing {

/// The picture of one frame.
class Screenshot {
public:
    /// Steps the loop by a frame of no time and draws that one off screen, at the size of Engine::Screen. Other frames
    /// stay undrawn, and so stay fast. For smooth edges call `Graphics::SetQuality` after StartDrawing.
    Screenshot();

    /// Turns drawing on, off screen, for every frame from now on.
    static void StartDrawing();

    /// From the bottom left.
    Engine::Color At(int x, int y) const { return picture_->Pixel(x, y).ToColor(); }
    Engine::Color At(Engine::Vector2 point) const;

    /// How many pixels have about that colour, in all or within a rectangle.
    int Count(Engine::Color color) const;
    int Count(Engine::Color color, Engine::Rect within) const;

    const Engine::Texture& Picture() const { return *picture_; }
    void SavePng(const std::filesystem::path& path) const;

private:
    std::shared_ptr<Engine::Texture> picture_;
};

/// Matches a colour whose red, green and blue are each within `tolerance` of those given.
testing::Matcher<Engine::Color> LooksLike(Engine::Color color, float tolerance = 0.04F);

}  // namespace Testing
