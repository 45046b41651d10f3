#include "ui/tween/queue_tweens.h"

#include "foundation/util/ilist_extension.h"
#include "ui/tween/color_tweens.h"

namespace Tarn::UI::Tween {

using Engine::SceneObject;
using Engine::Vector3;

void TweenPathBase::Describe(Core::TypeBuilder<TweenPathBase>& type) {
    type.Name("Tarn.UI.Tween.TweenPathBase").Base<TweenQueueBase>();
    type.Field("WorldSpace", &TweenPathBase::WorldSpace);
    type.Method("InsertPos", &TweenPathBase::InsertPos);
}

Ref<TweenQueuePositon> TweenQueuePositon::Begin(const Ref<TweenQueuePositon>& tween, const Ref<SceneObject>& go,
                                                std::vector<Vector3> posQueue, float duration, const CurvePtr& curve,
                                                bool isWorldSpace) {
    tween->Reset();
    tween->SetTarget(go);
    tween->From = isWorldSpace ? go->GetTransform().Position() : go->GetTransform().LocalPosition();
    tween->To = Util::IListExtension::Last(posQueue);
    tween->Params = std::move(posQueue);
    tween->WorldSpace = isWorldSpace;
    tween->PlayAnew(duration, curve);
    return tween;
}

Ref<TweenQueuePositon> TweenQueuePositon::Begin(const Ref<SceneObject>& go, std::vector<Vector3> posQueue,
                                                float duration, const CurvePtr& curve, bool isWorldSpace) {
    const Ref<TweenQueuePositon> tween = go->AddComponent<TweenQueuePositon>();
    Begin(tween, go, std::move(posQueue), duration, curve, isWorldSpace)->DestroyAfterRun();
    return tween;
}

void TweenQueuePositon::SetValue(Vector3 value) {
    if (!Target()) return;
    Engine::Transform& transform = Target()->GetTransform();
    WorldSpace ? transform.SetPosition(value) : transform.SetLocalPosition(value);
}

void TweenQueuePositon::Describe(Core::TypeBuilder<TweenQueuePositon>& type) {
    type.Name("Tarn.UI.Tween.TweenQueuePositon").Base<TweenPathBase>();
}
REGISTER_TYPE(TweenQueuePositon);

Vector3 TweenCurve::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const Vector3 leaving = (p2 - p0) / 2;
    const Vector3 arriving = (p3 - p1) / 2;
    const Vector3 square = 3 * (p2 - p1) - arriving - 2 * leaving;
    const Vector3 cube = -2 * (p2 - p1) + arriving + leaving;
    return ((cube * t + square) * t + leaving) * t + p1;
}

Vector3 TweenCurve::CaculateCurrentValue(int index, float t) const {
    const std::size_t key = Core::CheckIndex(std::min(index, Segments()), Params.size());
    const Vector3 start = Params[key];
    if (index >= Segments()) return ToWorld(start);

    // The ends get a mirrored neighbour.
    const Vector3 end = Params[key + 1];
    const Vector3 before = key > 0 ? Params[key - 1] : 2 * start - end;
    const Vector3 after = key + 2 < Params.size() ? Params[key + 2] : 2 * end - start;
    return ToWorld(CatmullRom(before, start, end, after, t));
}

Vector3 TweenCurve::ToWorld(Vector3 point) const {
    const Ref<Engine::Transform> parent = GetTransform().Parent();
    return WorldSpace || !parent ? point : parent->PointToWorld(point);
}

void TweenCurve::CurrentRange(float factor) {
    if (Segments() >= 1) CurrentIndex = KeyBefore(Place(factor), Segments());
}

float TweenCurve::CurrentFactor(float factor) {
    if (Segments() < 1 || factor == 1) return std::abs(factor - 1) < kEpsilon ? 1 : 0;
    return Place(factor) - static_cast<float>(KeyBefore(Place(factor), Segments()));
}

Vector3 TweenCurve::Evaluate(float factor) {
    if (Params.empty()) return ToWorld(Mix(From, To, CurrentFactor(factor)));
    CurrentRange(factor);
    return CaculateCurrentValue(CurrentIndex, CurrentFactor(factor));
}

void TweenCurve::SetValue(Vector3 value) {
    if (Target()) Target()->GetTransform().SetPosition(value);
}

void TweenCurve::Describe(Core::TypeBuilder<TweenCurve>& type) {
    type.Name("Tarn.UI.Tween.TweenCurve").Base<TweenPathBase>();
}
REGISTER_TYPE(TweenCurve);

bool TweenQueueColor::_setValue(const Ref<Engine::Component>& target, std::string_view propertyName,
                                const Core::Value& value) {
    if (!target) return false;
    const Core::DataMember* member = target->GetType().FindDataMember(propertyName);
    if (member && member->CanWrite()) member->Set(Core::Instance::Of(*target), value);
    return true;
}

void TweenQueueColor::SetValue(Engine::Color value) {
    if (Component()) _targetComponent = Component();
    if (!_targetComponent) _targetComponent = TweenColor::FindColorTarget(Owner());
    *box_.TryGet<Engine::Color>() = value;
    _setValue(_targetComponent, "color", box_);
}

void TweenQueueColor::Describe(Core::TypeBuilder<TweenQueueColor>& type) {
    type.Name("Tarn.UI.Tween.TweenQueueColor").Base<TweenQueueBase>();
}
REGISTER_TYPE(TweenQueueColor);

}  // namespace Tarn::UI::Tween
