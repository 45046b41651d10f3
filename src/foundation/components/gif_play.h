#pragma once

#include <optional>
#include <string>

#include "platform/canvas/image.h"
#include "platform/render/gif_decoder.h"
#include "platform/render/renderer.h"

/// Shows an animated GIF at a steady rate, whatever delays the file holds. It loads before its first frame; a missing
/// file is a warning in the log, and a damaged one just does not play.
class GIFPlay : public Engine::Behaviour {
public:
    enum class PLAYSTATE {
        ONCE,  ///< Stops in place of showing the last frame.
        LOOP
    };

    /// Shows the next frame at once and goes on from there. Does nothing with no GIF loaded or nothing to show it on.
    void Play();
    void Pause();

    /// Pauses and rewinds. The frame on show stays.
    void Stop();

    /// Whether it is playing. This stays true when deactivating the object cuts the playing off.
    bool IsPlayer() const { return m_bIsPlayer; }

    void OnBegin() override;

    static void Describe(Core::TypeBuilder<GIFPlay>& type);

    Engine::Ref<Engine::TextureImage> m_image;
    Engine::Ref<Engine::Renderer> m_renderer;  ///< Shows the frames on a material of its own when there is no image.
    bool m_bAutoPlay = true;
    PLAYSTATE m_state = PLAYSTATE::LOOP;
    int m_frameCount = 21;  ///< Frames per scaled second, read on loading.
    std::string m_GifFileName = "GIFImg\\test1.gif";
    bool m_cacheTextures = true;  ///< See GifDecoder::Load.
    int FrameIndex = 0;           ///< Steps since the start, or since the count last came round.
    int FrameCount = 0;           ///< Of the GIF.

private:
    Engine::Routine Playback();
    void Show(std::shared_ptr<Engine::Texture> frame) const;

    bool m_bIsPlayer = false;
    float m_frameSecond = 0.045F;
    std::optional<Engine::GifDecoder> m_GifFrames;
};

void Describe(Core::TypeBuilder<GIFPlay::PLAYSTATE>& type);
