#pragma once

#include <utility>
#include <vector>

#include "platform/scene/scene_object.h"

/// Markers by which a component class says what else its object needs:
///
///     type.Mark(RequireOneOfComponents({&Core::TypeOf<Image>(), &Core::TypeOf<Text>()}));
///
/// The checks use the marker of the class or of its nearest marked base, and throw ArgumentError when there is none.
namespace Tarn::Util {

struct RequireComponents {
    explicit RequireComponents(std::vector<const Core::Type*> requiredComponents)
        : Types(std::move(requiredComponents)) {}

    /// Whether `target` has a component of every type that `type` requires.
    static bool Check(const Core::Type& type, const Engine::SceneObject& target);

    std::vector<const Core::Type*> Types;
};

struct RequireOneOfComponents {
    explicit RequireOneOfComponents(std::vector<const Core::Type*> requiredComponents)
        : Types(std::move(requiredComponents)) {}

    /// The component of `target` of the first listed type that it has; unset when it has none of them.
    static Engine::Ref<Engine::Component> Find(const Core::Type& type, const Engine::SceneObject& target);
    static bool Check(const Core::Type& type, const Engine::SceneObject& target);

    std::vector<const Core::Type*> Types;
};

}  // namespace Tarn::Util
