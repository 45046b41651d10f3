#pragma once

#include <string>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/event.h"
#include "vek/stage/event_behaviour.h"

namespace Universal {

/// The overlay that all of a scene shares: a tips popup and a mask to fade behind. It deactivates its own object when
/// it is created, so a scene that uses it activates that again.
class ShareUI : public Vek::Stage::EventBehaviour {
public:
    /// The one created last.
    static inline Core::Ref<ShareUI> Ins;

    /// Pops the text up for three seconds, in place of any that is showing.
    void ShowTips(const std::string& text);

    /// Fades the mask in or out over `time` seconds, then calls `onFinshed`, which may be empty.
    void FadeMask(bool show, float time, Core::Handler<> onFinshed = {});

    Core::Ref<Engine::Text> tips_lab;
    Core::Ref<Engine::SceneObject> tips_obj;  ///< The popup, which is hidden by scaling it to nothing.
    Core::Ref<Engine::Image> mask;

    static void Describe(Core::TypeBuilder<ShareUI>& type);

protected:
    void OnCreate() override;

private:
    Engine::Routine PopUp(std::string text);
};

}  // namespace Universal
