#pragma once

#include <string>
#include <string_view>

#include "platform/scene/transform.h"

namespace Engine {

/// A value to animate to, as asset files write it: a number (which fills x, y and z), `true` or `false`, a colour as
/// "#rrggbbaa", or a list of up to four numbers.
struct KeyValue {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    Vector4 ToVector() const { return {x, y, z, w}; }

    static void Describe(Core::TypeBuilder<KeyValue>& type);
};

/// One animatable value of one object, looked up once so that writing it is cheap and allocates nothing.
///
/// "move", "turn" and "scale" act on top of the placement that the transform has when the channel is made, so the same
/// keys suit parts that sit in different places. Any other name is a described member: "Light.range" of a component,
/// or "active" of the object itself. It may be a bool, an int, a float, a vector, a colour or a rotation.
class Channel {
public:
    static constexpr std::string_view kMove = "move";
    static constexpr std::string_view kTurn = "turn";
    static constexpr std::string_view kScale = "scale";

    /// Throws MissingMemberError when the object has no such value, and NotSupportedError when it cannot be animated.
    Channel(Transform& target, std::string_view property);

    /// The value that leaves things as they were when the channel was made.
    Vector4 Rest() const { return rest_; }

    /// Does nothing once the target is destroyed.
    void Write(Vector4 value) const;

    bool IsSwitch() const { return kind_ == Kind::Bool; }
    bool HoldsAngles() const { return kind_ == Kind::Turn || kind_ == Kind::Rotation; }

private:
    enum class Kind { Move, Turn, Scale, Bool, Int, Float, Vector2, Vector3, Vector4, Color, Rotation };

    void BindMember(std::string_view property);
    void ReadRest();
    void Box(Vector4 value) const;

    Kind kind_ = Kind::Move;
    Ref<Transform> transform_;
    Vector4 rest_{0, 0, 0, 1};
    Vector3 restVector_;
    Quaternion restRotation_;
    const Core::DataMember* member_ = nullptr;
    Core::Value owner_;  ///< Watches the component or object that has the member.
    Core::Value box_;    ///< Refilled in place for every write.
};

}  // namespace Engine
