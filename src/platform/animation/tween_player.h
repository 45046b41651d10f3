#pragma once

#include <optional>
#include <string>

#include "platform/animation/channel.h"
#include "platform/animation/tween.h"
#include "platform/scene/bound_event.h"

namespace Engine {

/// One tween of its own object, set up in an asset file. Bound events and code start it with Restart.
class TweenPlayer : public Component {
public:
    std::string property{Channel::kScale};  ///< See Channel. It is looked up when the tween first plays.

    /// Either may be left out, and then means the value that the object had when the tween first played.
    std::optional<KeyValue> from;
    std::optional<KeyValue> to;

    bool punch = false;  ///< Swings out to `to` and settles back on `from`.
    float seconds = 0.5F;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  ///< -1 for ever.
    LoopStyle loopStyle = LoopStyle::Repeat;
    bool realTime = false;
    bool playOnActivate = false;
    BoundEvent<> onDone;

    /// Shows `from` at once and plays from the beginning. Deactivating the component stops it.
    void Restart();
    void Stop() { tween_.Kill(); }
    bool IsPlaying() const { return tween_.IsPlaying(); }

    void OnActivate() override;
    void OnDeactivate() override { Stop(); }

    static void Describe(Core::TypeBuilder<TweenPlayer>& type);

private:
    void Show(float progress) const;

    std::optional<Channel> channel_;
    Tween tween_;
};

}  // namespace Engine
