#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace Engine {

/// The value side of a clone: copies the described members of components, pointing references at the counterparts of
/// their targets, sharing assets and duplicating other shared objects.
class MemberCopier {
public:
    void Pair(const SceneItem& original, SceneItem& copy);
    SceneItem& CounterpartOf(const SceneItem& original) const { return *counterparts_.at(&original); }

    /// Fills every paired component, in the order of pairing.
    void CopyComponents();

private:
    void CopyMembers(const Core::Type& type, Core::Instance from, Core::Instance to);
    Core::Value Copy(const Core::Value& value, const Core::Type& declared);
    Core::Value CopyObject(const Core::Value& value, bool shared);

    std::unordered_map<const SceneItem*, SceneItem*> counterparts_;
    std::vector<std::pair<const SceneItem*, SceneItem*>> components_;
    std::unordered_map<const void*, Core::Value> sharedCopies_;
};

}  // namespace Engine
