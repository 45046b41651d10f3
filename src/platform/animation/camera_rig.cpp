/*
 * Moves the rig that was activated last to the shot of the active virtual camera with the highest
 * priority. Cameras and rigs enlist in the shared Crew while they are active. Its Run calls
 * Update, which switches cameras if the choice has changed, films the chosen one, blends from what
 * was shown before, and writes the result to the transform and the lens.
 */
#include "platform/animation/camera_rig.h"

#include <algorithm>

#include "platform/animation/camera_shake.h"
#include "platform/animation/dolly_track.h"
#include "platform/animation/ease.h"
#include "platform/render/camera.h"
#include "platform/scene/loop.h"
#include "platform/scene/time.h"

namespace Engine {
namespace {

/// The share of a gap that is made up in `seconds`, the same at every frame rate.
float CatchUp(float damping, float seconds) {
    // With a damping of 0.5, a frame of 0.1 seconds closes 1 - exp(-0.2), about 18% of the gap,
    // and two frames of 0.05 leave just as much. Without damping the whole gap closes at once.
    return damping > 0 ? 1 - std::exp(-seconds / damping) : 1;
}

/// Blends yaw and pitch each on its own, which keeps the horizon level where the shortest turn would tilt it.
Quaternion BlendAim(Quaternion from, Quaternion to, float t) {
    const Vector3 start = from.ToEuler();
    const Vector3 gap = to.ToEuler() - start;
    // Takes each angle the short way round: from 350 to 10 degrees the gap is -340, which becomes
    // a turn of 20.
    const Vector3 turn(std::remainder(gap.x, 360.0F), std::remainder(gap.y, 360.0F), std::remainder(gap.z, 360.0F));
    return Quaternion::FromEuler(start + turn * t);
}

}  // namespace

/// The service that knows the active cameras and rigs, each in order of activation.
struct CameraRig::Crew {
    Crew() {
        // The callback holds `this`, so the Crew has to stay at one address while it is scheduled.
        Loop::Current().Schedule(Stage::CameraRig, [this] { Run(); });
    }

    void Run() const {
        if (cameras.empty() || rigs.empty()) return;
        const auto lower = [](const VirtualCamera* a, const VirtualCamera* b) { return a->priority < b->priority; };
        // max_element keeps the first of equals, so searching in reverse lets the camera activated
        // last win among those of equal priority.
        rigs.back()->Update(**std::max_element(cameras.rbegin(), cameras.rend(), lower), Time::Delta());
    }

    std::vector<VirtualCamera*> cameras;
    std::vector<CameraRig*> rigs;
};

void VirtualCamera::OnActivate() {
    Loop::Service<CameraRig::Crew>().cameras.push_back(this);
}

void VirtualCamera::OnDeactivate() {
    std::erase(Loop::Service<CameraRig::Crew>().cameras, this);
}

// Lets the next Film start right at its targets, instead of trailing in from where they were when
// the camera was last used.
void VirtualCamera::ForgetTargets() {
    followed_.reset();
    watched_.reset();
    heading_.reset();
}

void VirtualCamera::Trail(std::optional<Vector3>& seen, const Ref<Transform>& target, float seconds) const {
    // An unset target drops the remembered point. One that was set but is gone leaves it, so the
    // shot stays where the target was last seen.
    if (target.IsUnset()) seen.reset();
    if (!target) return;
    const Vector3 share(CatchUp(damping.x, seconds), CatchUp(damping.y, seconds), CatchUp(damping.z, seconds));
    // The first sight of a target takes its position as it is; damping applies from the next call
    // on.
    seen = seen ? *seen + (target->Position() - *seen) * share : target->Position();
}

Shot VirtualCamera::Film(float seconds) {
    Trail(followed_, follow, seconds);
    Trail(watched_, lookAt, seconds);
    if (follow) {
        const float wanted = follow->Euler().y;
        // Takes the part of the turn that is still left off the wanted yaw. With 10 wanted, a
        // heading of 350 and a share of 0.5, the remainder is 20 and the new heading 10 - 20 * 0.5
        // = 0, halfway along the short way. Without a heading yet, it starts at the wanted one.
        heading_ = wanted -
                   std::remainder(wanted - heading_.value_or(wanted), 360.0F) * (1 - CatchUp(headingDamping, seconds));
    }
    const Quaternion turn = Quaternion::FromEuler({0, turnsWithTarget && followed_ ? heading_.value_or(0) : 0, 0});

    Shot shot{GetTransform().Position(), GetTransform().Rotation(), fieldOfView};
    // A dolly track decides the position even when there is a target to follow; with neither, the
    // camera's own transform does.
    if (const Ref<DollyTrack> dolly = GetComponent<DollyTrack>()) {
        shot.position = dolly->Place();
    } else if (followed_) {
        shot.position = *followed_ + turn * offset;
    }
    // Aims from the final position of the shot, so this has to come after the choice above.
    if (watched_) shot.rotation = Quaternion::LookAlong(*watched_ + turn * lookOffset - shot.position);
    return shot;
}

void VirtualCamera::Describe(Core::TypeBuilder<VirtualCamera>& type) {
    type.Name("Engine.VirtualCamera").Base<Component>();
    type.Field("priority", &VirtualCamera::priority).Field("blendSeconds", &VirtualCamera::blendSeconds);
    type.Field("fieldOfView", &VirtualCamera::fieldOfView);
    type.Field("follow", &VirtualCamera::follow).Field("offset", &VirtualCamera::offset);
    type.Field("turnsWithTarget", &VirtualCamera::turnsWithTarget);
    type.Field("lookAt", &VirtualCamera::lookAt).Field("lookOffset", &VirtualCamera::lookOffset);
    type.Field("damping", &VirtualCamera::damping).Field("headingDamping", &VirtualCamera::headingDamping);
}
REGISTER_TYPE(VirtualCamera);

void CameraRig::OnActivate() {
    Loop::Service<Crew>().rigs.push_back(this);
}

void CameraRig::OnDeactivate() {
    std::erase(Loop::Service<Crew>().rigs, this);
    // Forgetting the live camera makes the next switch a cut, since SwitchTo blends only from one
    // that was set.
    live_ = nullptr;
}

void CameraRig::SwitchTo(VirtualCamera& camera) {
    // A switch in the middle of a blend starts from the still shot that was last shown. Otherwise
    // the camera being left goes on filming, so its side of the blend keeps moving.
    leaving_ = IsBlending() ? nullptr : live_;
    from_ = shown_;
    blendLeft_ = blendSeconds_ = live_.IsUnset() ? 0 : camera.blendSeconds;
    live_ = camera;
    camera.ForgetTargets();
}

void CameraRig::Update(VirtualCamera& camera, float seconds) {
    if (live_.Get() != &camera) SwitchTo(camera);
    shown_ = camera.Film(seconds);
    blendLeft_ = std::max(blendLeft_ - seconds, 0.0F);
    if (IsBlending()) {
        if (leaving_) from_ = leaving_->Film(seconds);
        // With 0.5 of 2 seconds left, the share is 0.75 before easing.
        const float t = Eased(Ease::InOutSine, 1 - blendLeft_ / blendSeconds_);
        shown_ = {Lerp(from_.position, shown_.position, t), BlendAim(from_.rotation, shown_.rotation, t),
                  Lerp(from_.fieldOfView, shown_.fieldOfView, t)};
    }
    GetTransform().SetPosition(shown_.position);
    GetTransform().SetRotation(shown_.rotation);
    if (const Ref<CameraShake> shake = GetComponent<CameraShake>()) {
        // Added to the transform but not to `shown_`, so the shake does not get into a later
        // blend, and the next SetPosition wipes it out instead of letting it add up.
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + shake->Offset());
    }
    if (const Ref<Camera> lens = GetComponent<Camera>()) {
        lens->fieldOfView = shown_.fieldOfView;
        lens->focus = camera.follow;
    }
}

void CameraRig::Describe(Core::TypeBuilder<CameraRig>& type) {
    type.Name("Engine.CameraRig").Base<Component>();
}
REGISTER_TYPE(CameraRig);

}  // namespace Engine
