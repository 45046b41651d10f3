/*
 * Three components that react to a click, two by closing a window and one by opening a link.
 * BackBtn and UICloseBtn subscribe to their object's Button in OnCreate, while OpenUrlBtn receives
 * the pointer event itself and needs no subscription.
 */
#include "vek/stage/ui/buttons.h"

#include "foundation/util/scene_object_extension.h"
#include "platform/canvas/button.h"
#include "platform/host/system.h"

namespace Vek::Stage::UI {

using namespace Engine;

void BackBtn::OnCreate() {
    window_ = GetComponentInParents<UIWindow>();
    Tarn::Util::SceneObjectExtension::GetOrAddComponent<Button>(Owner())->onClick.Add(this, [this] {
        // The window may have been destroyed since OnCreate looked it up.
        if (window_) window_->Close();
    });
}

void BackBtn::Describe(Core::TypeBuilder<BackBtn>& type) {
    type.Name("Vek.Stage.UI.BackBtn").Base<Behaviour>();
}
REGISTER_TYPE(BackBtn);

void UICloseBtn::OnCreate() {
    EventBehaviour::OnCreate();
    GetComponent<Button>()->onClick.Add(this, [this] {
        // Looked up at each click, so the button follows its object when that is moved into
        // another window.
        if (const Ref<UIWindow> window = GetComponentInParents<UIWindow>()) window->Close();
    });
}

void UICloseBtn::Describe(Core::TypeBuilder<UICloseBtn>& type) {
    type.Name("Vek.Stage.UI.UICloseBtn").Base<EventBehaviour>();
}
REGISTER_TYPE(UICloseBtn);

void OpenUrlBtn::OnPointerClick(const PointerEvent& /*event*/) {
    System::OpenUrl(url);
}

void OpenUrlBtn::Describe(Core::TypeBuilder<OpenUrlBtn>& type) {
    type.Name("Vek.Stage.UI.OpenUrlBtn").Base<Behaviour>();
    type.Field("url", &OpenUrlBtn::url);
}
REGISTER_TYPE(OpenUrlBtn);

}  // namespace Vek::Stage::UI
