#pragma once

#include "platform/canvas/image.h"
#include "ui/tween/tween_queue_base.h"

namespace Tarn::UI::Tween {

/// A tween of the Target's position through way points.
class TweenPathBase : public TweenQueueVector3Base<Engine::Transform> {
public:
    bool WorldSpace = false;

    /// Appends the world position of its own object to the keys.
    virtual void InsertPos() { Params.push_back(GetTransform().Position()); }

    static void Describe(Core::TypeBuilder<TweenPathBase>& type);
};

/// Straight from each way point to the next.
class TweenQueuePositon : public TweenPathBase {
public:
    /// Resets the tween and starts it through `posQueue`. Without a curve it keeps its own.
    static Ref<TweenQueuePositon> Begin(const Ref<TweenQueuePositon>& tween, const Ref<Engine::SceneObject>& go,
                                        std::vector<Engine::Vector3> posQueue, float duration, const CurvePtr& curve,
                                        bool isWorldSpace);

    /// The same with a new component, which is destroyed 0.01 s after `duration`.
    static Ref<TweenQueuePositon> Begin(const Ref<Engine::SceneObject>& go, std::vector<Engine::Vector3> posQueue,
                                        float duration, const CurvePtr& curve, bool isWorldSpace);

    void SetValue(Engine::Vector3 value) override;

    static void Describe(Core::TypeBuilder<TweenQueuePositon>& type);
};

/// Along a smooth path through the way points. Unless WorldSpace, they lie in the space of its own object's parent.
class TweenCurve : public TweenPathBase {
public:
    /// The uniform Catmull-Rom spline from `p1`, at t = 0, to `p2`.
    static Engine::Vector3 CatmullRom(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3,
                                      float t);

    /// The world position at `t` between the key `index` and the next; the last key from there on. Throws IndexError
    /// without keys and for a negative index.
    Engine::Vector3 CaculateCurrentValue(int index, float t) const;

    /// These count forward whichever way it plays, and leave CurrentFrom and CurrentTo alone.
    void CurrentRange(float factor) override;
    float CurrentFactor(float factor) override;

    /// Both work with world positions.
    Engine::Vector3 Evaluate(float factor) override;
    void SetValue(Engine::Vector3 value) override;

    static void Describe(Core::TypeBuilder<TweenCurve>& type);

private:
    Engine::Vector3 ToWorld(Engine::Vector3 point) const;
};

/// A colour through keys: that of the bound image, else of what a TweenColor would find on its object.
class TweenQueueColor : public TweenQueueColorBase<Engine::Image> {
public:
    /// Sets a described member, if the target has one of that name. False only without a target.
    static bool _setValue(const Ref<Engine::Component>& target, std::string_view propertyName,
                          const Core::Value& value);

    void SetValue(Engine::Color value) override;

    static void Describe(Core::TypeBuilder<TweenQueueColor>& type);

private:
    Ref<Engine::Component> _targetComponent;
    Core::Value box_ = Engine::Color();  ///< Refilled in place, so that writing allocates nothing.
};

}  // namespace Tarn::UI::Tween
