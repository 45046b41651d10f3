/*
 * Sorts an effect's renderers against the canvas around it and ends the effect by a delayed call.
 * Activation and Play both restart that one timer, and deactivation cancels it. Whether the timer
 * or a caller ends the effect, the way leads through Finished.
 */
#include "vek/stage/effect_controller.h"

#include "foundation/util/scene_object_extension.h"
#include "platform/canvas/canvas.h"
#include "platform/core/number.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "vek/stage/pool_spawn_manager.h"

namespace Vek::Stage {

using namespace Engine;

namespace {

// The delayed call finds its method by this name, so Describe has to register Finished under the
// same one.
constexpr const char* kFinished = "Finished";

Ref<Canvas> EnclosingCanvas(const Transform& effect) {
    const Ref<Transform> parent = effect.Parent();
    // Only an effect placed directly under a UI rectangle counts as part of a canvas. Inactive
    // canvases are searched too, so a hidden one is still found.
    return parent && parent->GetComponent<UiRect>() ? effect.GetComponentInParents<Canvas>(Inactive::Include)
                                                    : Ref<Canvas>();
}

}  // namespace

void EffectController::SortOrder() {
    SortingLayer layer;
    int order = sortingOrder;
    if (const Ref<Canvas> canvas = EnclosingCanvas(GetTransform())) {
        Tarn::Util::SceneObjectExtension::SetLyaerRecursion(Owner(), canvas->Owner().Layer());
        layer = canvas->GetSortingLayer();
        // With a sortingOrder of 1 in a canvas of order 10, the first renderer gets 11 and the
        // second 12.
        order = Core::Number::WrapAdd(order, canvas->SortingOrder());
    }
    for (const Ref<Renderer>& renderer : renderers_) {
        // The list dates from OnCreate, and a renderer may be gone since. Its number is still used
        // up, so the others keep theirs.
        if (renderer) {
            renderer->sortingLayer = layer;
            renderer->sortingOrder = order;
        }
        order = Core::Number::WrapAdd(order, 1);
    }
}

void EffectController::Play() {
    GetComponentInChildren<ParticleSystem>()->Play();
    RestartTimer();
}

void EffectController::Finished() {
    // Stops the timer when a caller finishes the effect early, or it would finish a second time.
    CancelCalls(kFinished);
    OnFinish();
    // Cleared so that an object reused from a pool does not call its former user.
    OnFinish = nullptr;
    switch (finishAction) {
        case FinishAction::DeSpawn: PoolSpawnManager::Instance().DeSpawn(Owner()); break;
        case FinishAction::DeActive: Owner().SetActive(false); break;
        case FinishAction::Destroy: Destroy(Owner()); break;
    }
}

void EffectController::OnCreate() {
    renderers_ = GetComponentsInChildren<Renderer>();
}

void EffectController::OnActivate() {
    SortOrder();
    RestartTimer();
}

void EffectController::OnDeactivate() {
    CancelCalls(kFinished);
}

void EffectController::RestartTimer() {
    // Written as a negation so that NaN, too, counts as no duration.
    if (!(Duration > 0)) return;
    CancelCalls(kFinished);
    CallLater(kFinished, Duration);
}

void Describe(Core::TypeBuilder<FinishAction>& type) {
    type.Name("Vek.Stage.FinishAction");
    type.Enumerators(
        {{"DeSpawn", FinishAction::DeSpawn}, {"DeActive", FinishAction::DeActive}, {"Destroy", FinishAction::Destroy}});
}
REGISTER_TYPE(FinishAction);

void EffectController::Describe(Core::TypeBuilder<EffectController>& type) {
    type.Name("Vek.Stage.EffectController").Base<Behaviour>();
    type.Field("Duration", &EffectController::Duration);
    type.Field("sortingOrder", &EffectController::sortingOrder);
    type.Field("finishAction", &EffectController::finishAction);
    type.Method("SortOrder", &EffectController::SortOrder);
    type.Method("Play", &EffectController::Play);
    type.Method(kFinished, &EffectController::Finished);
}
REGISTER_TYPE(EffectController);

}  // namespace Vek::Stage
