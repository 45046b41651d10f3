/*
 * Loads a GIF from the resources and shows its frames in turn on an image or a renderer's
 * material. Play has no effect until OnBegin has loaded the file. It starts the Playback routine,
 * which advances FrameIndex and the decoder until Pause or Stop ends it, or until the index
 * reaches FrameCount in ONCE mode.
 */
#include "foundation/components/gif_play.h"

#include <limits>

#include <fmt/core.h>

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/core/number.h"

void GIFPlay::OnBegin() {
    const auto file = Engine::Resources::Load<Engine::TextFile>(m_GifFileName);
    if (!file) return Core::Log::Warning(fmt::format("不能打开gif文件 \"{}\" 来自: {}", m_GifFileName, Owner().Name()));
    // A decoder that fails to load is removed again, so Play and Stop need only test whether
    // m_GifFrames is set.
    if (!m_GifFrames.emplace().Load(file->Bytes(), m_cacheTextures)) return m_GifFrames.reset();
    FrameCount = m_GifFrames->FrameCount();
    // m_frameCount is a rate: 25 gives 0.04 seconds per frame. Zero gives infinity without a
    // division.
    m_frameSecond = m_frameCount != 0 ? 1 / static_cast<float>(m_frameCount) : std::numeric_limits<float>::infinity();
    if (m_bAutoPlay) Play();
}

void GIFPlay::Play() {
    if (!m_GifFrames || !(m_image || m_renderer)) return;
    // Ends a playback that is already running; otherwise two routines would advance the same
    // decoder.
    StopAllRoutines();
    m_bIsPlayer = true;
    StartRoutine(Playback());
}

void GIFPlay::Pause() {
    m_bIsPlayer = false;
    StopAllRoutines();
}

void GIFPlay::Stop() {
    Pause();
    FrameIndex = 0;
    if (m_GifFrames) m_GifFrames->Restart();
}

Engine::Routine GIFPlay::Playback() {
    while (true) {
        FrameIndex = Core::Number::WrapAdd(FrameIndex, 1);
        // The test for a negative index covers a sum that wrapped round.
        if (FrameIndex >= FrameCount || FrameIndex < 0) {
            if (m_state == PLAYSTATE::ONCE) break;
            FrameIndex = 0;
        }
        Show(m_GifFrames->Next().texture);
        co_await Engine::Seconds(m_frameSecond);
    }
    // Reached only through the break in ONCE mode. It rewinds, so a later Play starts from the
    // beginning.
    Stop();
}

void GIFPlay::Show(std::shared_ptr<Engine::Texture> frame) const {
    // The image comes first: when both targets are set, the renderer is left alone.
    if (m_image) {
        m_image->SetTexture(std::move(frame));
    } else if (m_renderer) {
        m_renderer->OwnMaterial()->main.texture = std::move(frame);
    }
}

void Describe(Core::TypeBuilder<GIFPlay::PLAYSTATE>& type) {
    using enum GIFPlay::PLAYSTATE;
    type.Name("GIFPlay.PLAYSTATE").Enumerators({{"ONCE", ONCE}, {"LOOP", LOOP}});
}

void GIFPlay::Describe(Core::TypeBuilder<GIFPlay>& type) {
    type.Name("GIFPlay").Base<Behaviour>();
    type.Field("m_image", &GIFPlay::m_image).Field("m_renderer", &GIFPlay::m_renderer);
    type.Field("m_bAutoPlay", &GIFPlay::m_bAutoPlay).Field("m_state", &GIFPlay::m_state);
    type.Field("m_frameCount", &GIFPlay::m_frameCount).Field("m_GifFileName", &GIFPlay::m_GifFileName);
    type.Field("m_cacheTextures", &GIFPlay::m_cacheTextures);
    type.Field("FrameIndex", &GIFPlay::FrameIndex).Field("FrameCount", &GIFPlay::FrameCount);
    type.Method("Play", &GIFPlay::Play).Method("Pause", &GIFPlay::Pause).Method("Stop", &GIFPlay::Stop);
}
REGISTER_TYPE(GIFPlay);
