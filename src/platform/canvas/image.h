#pragma once

#include <memory>

#include "platform/canvas/graphic.h"
#include "platform/render/sprite.h"

namespace Engine {

enum class ImageMode {
    Simple,
    Sliced,  ///< The sprite's border keeps its size while the middle stretches.
    Filled   ///< Only a share of it is shown.
};
void Describe(Core::TypeBuilder<ImageMode>& type);

/// The way in which a filled image grows. The round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };
void Describe(Core::TypeBuilder<FillDirection>& type);

/// A sprite, or without one a plain rectangle of its colour.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { Change(sprite_, std::move(sprite)); }

    ImageMode Mode() const { return mode_; }
    void SetMode(ImageMode mode) { Change(mode_, mode); }

    /// Whether a sprite that is not sliced keeps its proportions, as large as fits the rectangle.
    bool KeepsAspect() const { return keepAspect_; }
    void SetKeepAspect(bool keep) { Change(keepAspect_, keep); }

    /// Canvas units to a pixel of a sliced sprite's border. Borders shrink evenly where they would not fit.
    float BorderScale() const { return borderScale_; }
    void SetBorderScale(float scale) { Change(borderScale_, scale); }

    /// The share shown in the mode Filled, kept between 0 and 1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Change(fillAmount_, ClampUnit(amount)); }

    FillDirection GetFillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection direction) { Change(fillDirection_, direction); }

    static void Describe(Core::TypeBuilder<Image>& type);

protected:
    void BuildMesh(UiMesh& mesh) override;
    const Texture* MainTexture() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    ImageMode mode_ = ImageMode::Simple;
    bool keepAspect_ = false;
    float borderScale_ = 1;
    float fillAmount_ = 1;
    FillDirection fillDirection_ = FillDirection::Right;
};

/// A texture, or a part of one, stretched over the rectangle.
class TextureImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { Change(texture_, std::move(texture)); }

    /// The part shown; the whole texture is (0, 0, 1, 1).
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect rect) { Change(uvRect_, rect); }

    static void Describe(Core::TypeBuilder<TextureImage>& type);

protected:
    void BuildMesh(UiMesh& mesh) override;
    const Texture* MainTexture() const override { return texture_.get(); }

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine
