#pragma once

#include <unordered_set>

#include "platform/canvas/graphic.h"

namespace Tarn::UI::Guide {

/// An invisible graphic that swallows the pointer everywhere in its rectangle but in its holes. The holes also go
/// through the graphics below its object, so that is the place for a backdrop and highlights.
class GuideMask : public Engine::Graphic, public Engine::RaycastFilter {
public:
    /// The mask that was created last.
    static inline Core::Ref<GuideMask> Ins;

    /// A hole follows its rectangle, and lapses with it.
    void AddMask(const Core::Ref<Engine::UiRect>& rect) { _masks.insert(rect); }
    void RemoveMask(const Core::Ref<Engine::UiRect>& rect) { _masks.erase(rect); }
    void ClearMask() { _masks.clear(); }

    bool BlocksPoint(Engine::Vector2 screenPoint, const Core::Ref<Engine::Camera>& eventCamera) const override;

    void OnCreate() override { Ins = this; }

    static void Describe(Core::TypeBuilder<GuideMask>& type);

protected:
    void BuildMesh(Engine::UiMesh& /*mesh*/) override {}

private:
    std::unordered_set<Core::Ref<Engine::UiRect>> _masks;
};

/// Makes its rectangle a hole in GuideMask::Ins while it is active, if there is such a mask when it becomes so.
class GuideMaskItem : public Engine::WithUiRect<Engine::Behaviour> {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<GuideMaskItem>& type);
};

}  // namespace Tarn::UI::Guide
