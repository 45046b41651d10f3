/*
 * Binds a property name to one value of an object and then writes numbers to it. The constructor
 * does the slow part: it either notes the transform's placement or finds a described member and
 * boxes its current value. The type in that box settles the kind, which decides how Write turns
 * four floats back into the member's type. Writes after that reuse the same box and need no lookup
 * by name.
 */
#include "platform/animation/channel.h"

#include <fmt/core.h>

#include "platform/core/number.h"
#include "platform/scene/maths/color.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

// Colours are tried first, then the two words, and whatever is left must parse as a number. A
// number leaves w at its default of 1, so "2" becomes 2, 2, 2, 1.
KeyValue ParseKeyValue(const std::string& text) {
    if (const std::optional<Color> color = Color::FromHex(text)) return {color->r, color->g, color->b, color->a};
    const float number = text == "true" ? 1 : text == "false" ? 0 : Core::Number::Parse<float>(text);
    return {number, number, number};
}

// Climbs from the component's own type through its bases, so the name of a base class finds a
// derived component too. The first match in component order wins, and no match gives a null
// reference.
Ref<SceneItem> FindComponentNamed(const SceneObject& object, std::string_view name) {
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        for (const Core::Type* type = &component->GetType(); type; type = type->Base()) {
            if (type->Name() == name || type->FullName() == name) return component;
        }
    }
    return {};
}

// The cast checks nothing, so T must be exactly the type that the box holds. ReadRest sees to that
// by choosing the kind from the box itself.
template <class T>
void Fill(const Core::Value& box, T value) {
    *static_cast<T*>(box.Address()) = value;
}

}  // namespace

void KeyValue::Describe(Core::TypeBuilder<KeyValue>& type) {
    type.Name("Engine.KeyValue").ValueType();
    type.Field("x", &KeyValue::x).Field("y", &KeyValue::y).Field("z", &KeyValue::z).Field("w", &KeyValue::w);
    type.ConvertsFrom<std::string>(&ParseKeyValue);
}
REGISTER_TYPE(KeyValue);

Channel::Channel(Transform& target, std::string_view property) : transform_(target) {
    // This branch relies on the defaults of kind_ and rest_, which are Move and a zero offset.
    if (property == kMove) {
        restVector_ = target.LocalPosition();
    } else if (property == kTurn) {
        kind_ = Kind::Turn;
        restRotation_ = target.LocalRotation();
    } else if (property == kScale) {
        kind_ = Kind::Scale;
        restVector_ = target.LocalScale();
        // Scale keys multiply the scale found here, so the value that changes nothing is 1, not 0.
        rest_ = {1, 1, 1, 1};
    } else {
        BindMember(property);
        ReadRest();
    }
}

void Channel::BindMember(std::string_view property) {
    SceneObject& object = transform_->Owner();
    // The last dot splits the name, because a full type name has dots of its own:
    // "Engine.Light.range" gives "Engine.Light" and "range".
    const std::size_t dot = property.rfind('.');
    const bool ofObject = dot == std::string_view::npos;
    const Ref<SceneItem> owner =
        ofObject ? Ref<SceneItem>(object) : FindComponentNamed(object, property.substr(0, dot));
    if (owner) member_ = owner->GetType().FindDataMember(ofObject ? property : property.substr(dot + 1));
    // Reading is needed for the rest value and the box, writing for playback.
    if (!member_ || !member_->CanRead() || !member_->CanWrite()) {
        throw Core::MissingMemberError(fmt::format("{} has no \"{}\" to animate", object.Path(), property));
    }
    owner_ = owner;
    box_ = member_->Get(owner_);
}

void Channel::ReadRest() {
    if (const auto* flag = box_.TryGet<bool>()) {
        kind_ = Kind::Bool;
        rest_.x = *flag ? 1 : 0;
    } else if (const auto* whole = box_.TryGet<int>()) {
        kind_ = Kind::Int;
        rest_.x = static_cast<float>(*whole);
    } else if (const auto* number = box_.TryGet<float>()) {
        kind_ = Kind::Float;
        rest_.x = *number;
    } else if (const auto* two = box_.TryGet<Vector2>()) {
        kind_ = Kind::Vector2;
        rest_ = {Vector3(*two), 1};
    } else if (const auto* three = box_.TryGet<Vector3>()) {
        kind_ = Kind::Vector3;
        rest_ = {*three, 1};
    } else if (const auto* four = box_.TryGet<Vector4>()) {
        kind_ = Kind::Vector4;
        rest_ = *four;
    } else if (const auto* color = box_.TryGet<Color>()) {
        kind_ = Kind::Color;
        rest_ = {color->r, color->g, color->b, color->a};
    } else if (const auto* rotation = box_.TryGet<Quaternion>()) {
        kind_ = Kind::Rotation;
        rest_ = {rotation->ToEuler(), 1};
    } else {
        throw Core::NotSupportedError(fmt::format("\"{}\" of {} is a {}, which cannot be animated", member_->Name(),
                                                  transform_->Owner().Path(), member_->ValueType().FullName()));
    }
}

void Channel::Write(Vector4 value) const {
    Transform* transform = transform_.Get();
    if (!transform) return;
    if (kind_ == Kind::Move) {
        transform->SetLocalPosition(restVector_ + value.XYZ());
    } else if (kind_ == Kind::Turn) {
        // With the rest rotation on the left, the keys turn about the axes of the part as it
        // rested, not those of its parent.
        transform->SetLocalRotation(restRotation_ * Quaternion::FromEuler(value.XYZ()));
    } else if (kind_ == Kind::Scale) {
        transform->SetLocalScale(restVector_ * value.XYZ());
    } else if (!owner_.IsNull()) {
        Box(value);
        member_->Set(owner_, box_);
    }
}

void Channel::Box(Vector4 value) const {
    switch (kind_) {
        // Blending can leave a switch between 0 and 1; from one half up it counts as on.
        case Kind::Bool: return Fill(box_, value.x >= 0.5F);
        // Rounds to the nearest whole number, halves away from zero, so 2.5 gives 3. Saturating
        // keeps values beyond the range of int from overflowing in the cast.
        case Kind::Int: return Fill(box_, Core::Number::Saturate<int>(std::round(value.x)));
        case Kind::Float: return Fill(box_, value.x);
        case Kind::Vector2: return Fill(box_, value.XYZ().XY());
        case Kind::Vector3: return Fill(box_, value.XYZ());
        case Kind::Vector4: return Fill(box_, value);
        case Kind::Color: return Fill(box_, Color(value.x, value.y, value.z, value.w));
        case Kind::Rotation: return Fill(box_, Quaternion::FromEuler(value.XYZ()));
        // Move, Turn and Scale have no box, and Write deals with them before it gets here.
        default: return;
    }
}

}  // namespace Engine
