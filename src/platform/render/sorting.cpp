/*
 * Maps layer names to their index in the project's list, and decides which of two drawn things
 * comes first. A layer holds only that index, so moving names within the list changes which layer
 * a stored index means.
 */
#include "platform/render/sorting.h"

#include <algorithm>

#include "platform/render/render_scene.h"
#include "platform/scene/loop.h"

namespace Engine {

SortingLayer SortingLayer::Named(std::string_view name) {
    const std::vector<std::string>& names = Loop::Current().Project().sortingLayers;
    // If a name occurs twice, the first one counts.
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) throw Core::ArgumentError("There is no sorting layer \"" + std::string(name) + "\"");
    return {static_cast<int>(found - names.begin())};
}

std::string SortingLayer::Name() const {
    const std::vector<std::string>& names = Loop::Current().Project().sortingLayers;
    // Unlike Named, this doesn't throw: an index outside the list gives an empty name.
    return index >= 0 && index < std::ssize(names) ? names[index] : std::string();
}

void SortingLayer::Describe(Core::TypeBuilder<SortingLayer>& type) {
    type.Name("Engine.SortingLayer").ValueType().Field("index", &SortingLayer::index);
    type.ConvertsFrom<std::string>([](const std::string& name) { return Named(name); });
}

// A later key counts only when all before it are equal.
bool DrawOrder::IsBefore(const DrawOrder& other) const {
    if (layer != other.layer) return layer < other.layer;
    if (order != other.order) return order < other.order;
    // The farther one goes first, so 9 comes before 4.
    if (distance != other.distance) return distance > other.distance;
    // std::less orders pointers to unrelated objects consistently, which < doesn't promise. The
    // two keys below thus compare only things with the same group.
    if (group != other.group) return std::less<>()(group, other.group);
    if (layerInGroup != other.layerInGroup) return layerInGroup < other.layerInGroup;
    return orderInGroup < other.orderInGroup;
}

void SortingGroup::OnActivate() {
    RenderScene::Current().sortingGroups.push_back(this);
}

void SortingGroup::OnDeactivate() {
    // Erasing keeps the remaining groups in order of activation.
    std::erase(RenderScene::Current().sortingGroups, this);
}

void SortingGroup::Describe(Core::TypeBuilder<SortingGroup>& type) {
    type.Name("Engine.SortingGroup").Base<Component>();
    type.Field("sortingLayer", &SortingGroup::sortingLayer).Field("sortingOrder", &SortingGroup::sortingOrder);
}
REGISTER_TYPE(SortingGroup);

}  // namespace Engine
