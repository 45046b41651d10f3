#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_graph.h"
#include "platform/animation/pose.h"
#include "platform/animation/pose_driver.h"

namespace Engine {

/// Plays the clips of an AnimatorGraph on its object, taking at most one transition a frame. Its tracks are looked up
/// in the first frame that it plays. Deactivating it returns it to the first state with all parameters at zero.
class Animator : public PoseDriver {
public:
    const std::shared_ptr<AnimatorGraph>& Graph() const { return graph_; }

    /// Puts the object back in its rest pose and starts the new graph, which may be null.
    void SetGraph(std::shared_ptr<AnimatorGraph> graph);

    /// `SetBool("Running", true)`. Without a graph these do nothing; a parameter that the graph lacks is warned of
    /// once.
    void SetBool(ParameterKey key, bool value) { Set(key, ParameterKind::Bool, value ? 1 : 0); }
    void SetInt(ParameterKey key, int value) { Set(key, ParameterKind::Int, value); }
    void SetFloat(ParameterKey key, float value) { Set(key, ParameterKind::Float, value); }

    /// Sets a trigger, which stays set until a transition uses it.
    void Fire(ParameterKey key) { Set(key, ParameterKind::Trigger, 1); }

    /// Starts that state from its beginning, fading over `fade` seconds. Does nothing without a graph; throws
    /// KeyNotFoundError when the graph has no such state.
    void Play(std::string_view state, float fade = 0);

    /// The state that is playing or being faded to; empty without a graph.
    std::string_view StateName() const;

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<Animator>& type);

private:
    bool Advance(float seconds) override;
    void Set(ParameterKey key, ParameterKind kind, double value);
    void Reset();
    void Enter(std::size_t state, float fade);
    bool TakeTransition(const std::vector<AnimatorTransition>& transitions, bool fromAnyState);
    bool IsTrigger(const AnimatorTransition::Condition& condition) const;
    bool WaitsForTime() const;
    float ClipLength() const;

    std::shared_ptr<AnimatorGraph> graph_;
    Pose pose_;
    std::vector<double> values_;  ///< By parameter.
    std::size_t state_ = 0;
    double elapsed_ = 0;  ///< Seconds of the state's clip.
    float fadeLeft_ = 0;
    bool warned_ = false;
};

}  // namespace Engine
