#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

namespace Engine {
class Renderer;
}

namespace Vek::Stage {

/// What becomes of an effect's object when it finishes. DeSpawn destroys one that did not come from a pool.
enum class FinishAction { DeSpawn, DeActive, Destroy };
void Describe(Core::TypeBuilder<FinishAction>& type);

/// A visual effect that draws above the canvas around it and ends by itself. Each activation sorts it and starts its
/// time afresh; deactivation stops the time.
class EffectController : public Engine::Behaviour {
public:
    /// Gives its renderers the orders from `sortingOrder` up. Where its parent is a UI rectangle of a canvas, these
    /// count from the canvas's order, and the effect joins the canvas's sorting layer and object layer.
    void SortOrder();

    /// Plays the first particle system on or below its object, which must have one, and starts its time afresh.
    void Play();

    /// Runs and clears OnFinish, then applies `finishAction`.
    void Finished();

    float Duration = 1;  ///< Scaled seconds. Unless above zero, it never finishes by itself.
    int sortingOrder = 1;
    FinishAction finishAction = FinishAction::DeSpawn;
    Core::Handler<> OnFinish;

    static void Describe(Core::TypeBuilder<EffectController>& type);

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void RestartTimer();

    std::vector<Core::Ref<Engine::Renderer>> renderers_;
};

}  // namespace Vek::Stage
