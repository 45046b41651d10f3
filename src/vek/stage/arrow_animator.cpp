#include "vek/stage/arrow_animator.h"

#include <cmath>

#include "platform/animation/tweens.h"

namespace Vek::Stage {

using namespace Engine;

namespace {

constexpr float kPassSeconds = 0.2F;

}  // namespace

void ArrowAnimator::Play() {
    arrow->Owner().SetActive(true);
    if (!sequence_) {
        const auto begin = [this]() -> Tweens::Show { return [this](float share) { Stretch(share); }; };
        sequence_ = TweenSequence(this)
                        .Call([this] { Stretch(0); })
                        .Then(Tweens::Start(this, kPassSeconds, begin).WithEase(Ease::Linear))
                        .Loops(Tween::kForever)
                        .Keep();
    }
    sequence_.Restart();
}

void ArrowAnimator::Stretch(float share) const {
    Transform& placement = arrow->GetTransform();
    placement.SetPosition(start->Position());
    float length = 0;
    if (end) {
        const Ref<Transform> parent = placement.Parent();
        const Vector3 tip = parent ? parent->PointToLocal(end->Position()) : end->Position();
        const Vector2 span = (tip - placement.LocalPosition()).XY();
        placement.SetLocalEuler({0, 0, std::atan2(span.y, span.x) * kRadToDeg});
        length = placement.PointToLocal(end->Position()).x;
    }
    arrow->GetUiRect().SetWidth(length * share);
}

void ArrowAnimator::Describe(Core::TypeBuilder<ArrowAnimator>& type) {
    type.Name("Vek.Stage.ArrowAnimator").Base<Behaviour>();
    type.Field("arrow", &ArrowAnimator::arrow);
    type.Field("start", &ArrowAnimator::start);
    type.Field("end", &ArrowAnimator::end);
    type.Method("Play", &ArrowAnimator::Play);
}
REGISTER_TYPE(ArrowAnimator);

}  // namespace Vek::Stage
