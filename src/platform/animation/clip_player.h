#pragma once

#include <list>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/pose.h"
#include "platform/animation/pose_driver.h"

namespace Engine {

/// How a ClipPlayer is playing one of its clips. It goes by the clip's name.
struct ClipState {
    const std::shared_ptr<Clip> clip;
    bool enabled = false;  ///< Turns itself off at the end of a clip that does not loop; the last pose stays.
    float weight = 0;      ///< Its share among the enabled states.
    float speed = 1;
    float time = 0;  ///< Seconds.
};

/// Plays clips on its object, without a graph: a pop-up's entrance, a spinning coin.
class ClipPlayer : public PoseDriver {
public:
    std::shared_ptr<Clip> clip;                ///< The default clip.
    std::vector<std::shared_ptr<Clip>> clips;  ///< Further ones, to play by name.
    bool playOnActivate = true;

    /// Plays the default clip from its start, and no other. Does nothing without one.
    void Play();

    /// The same for the clip of that name; throws KeyNotFoundError.
    void PlayClip(std::string_view name);

    void Stop();
    bool IsPlaying() const;

    /// One state for each clip, the default clip's first. They last as long as the player. A player at rest notices
    /// changes only in the frame in which it was asked for a state.
    std::list<ClipState>& States();

    /// Throws KeyNotFoundError.
    ClipState& State(std::string_view name);

    /// Throws InvalidOperationError without a default clip.
    ClipState& DefaultState();

    /// Shows the pose of the enabled states now, rather than later in the frame.
    void ShowPose();

    void OnActivate() override;

    static void Describe(Core::TypeBuilder<ClipPlayer>& type);

private:
    bool Advance(float seconds) override;
    ClipState& StateOf(const std::shared_ptr<Clip>& wanted);
    void Start(ClipState& state);

    std::list<ClipState> states_;
    Pose pose_;
};

}  // namespace Engine
