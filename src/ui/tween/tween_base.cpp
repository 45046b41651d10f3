/*
 * Keeps a tween's clock and decides what happens when a run reaches either end. Play and its
 * variants mark the tween as playing and hand it to TweenManager, whose passes come back through
 * UpdateIf to TweenUpdate. A TweenUpdate built on UpdateWith takes the eased factor, writes the
 * value and only then lets EndRun stop, turn or restart the tween. For that, reached_ carries the
 * end from Advance to EndRun, and holdsEnd_ puts EndRun off until the write is done.
 */
#include "ui/tween/tween_base.h"

#include "foundation/timers/delay.h"
#include "foundation/util/behaviour_extension.h"
#include "platform/scene/loop.h"
#include "platform/scene/time.h"
#include "ui/tween/tween_manager.h"

namespace Tarn::UI::Tween {

// Must hand out the same instance each time: Advance recognises the straight line by its pointer,
// not by its keys.
const CurvePtr& DefaultCurve() {
    static const CurvePtr kLine = std::make_shared<Engine::Curve>(Engine::Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}));
    return kLine;
}

// One that played on an object that was never active gets no OnTeardown.
TweenBase::~TweenBase() {
    if (const Ref<TweenManager> manager = TweenManager::Instance()) manager->Unlist(*this);
}

void TweenBase::SetUpdateType(UI::Tween::UpdateType type) {
    updateType_ = type;
    if (const Ref<TweenManager> manager = TweenManager::Instance(); manager && cachePlace_ >= 0) manager->stale_ = true;
}

float TweenBase::RealTime() const {
    if (updateType_ != UpdateType::FixedStep)
        return TimeScale ? Engine::Time::SmoothDelta() : Engine::Time::RealDelta();
    const float scale = Engine::Time::Scale();
    // Unscaled tweens divide the step by the time scale: at 0.5, a step of 0.02 s counts as 0.04
    // s. A scale of 0 would divide by zero, so the step is then taken as it is.
    return Engine::Time::FixedDelta() / (TimeScale || scale == 0 ? 1 : scale);
}

float TweenBase::Factor() {
    // The group supplies NowFactor, so neither the clock nor the play mode is touched here.
    if (IsInGroup) return NowFactor;
    const float factor = NowFactor = Advance();
    if (!holdsEnd_) EndRun();
    return factor;
}

float TweenBase::Advance() {
    reached_ = Reached::Nothing;
    // Waiting gives factor 0 and reaches no end. Time waited beyond the delay is not carried into
    // the run: with a delay of 0.5 and steps of 0.2, three updates wait until 0.6 and the fourth
    // starts RunTime from its old value.
    if (StartDelay > DelayTimer) {
        DelayTimer += RealTime();
        return 0;
    }
    if (std::abs(Duration) < kEpsilon) {
        reached_ = Reached::NoDuration;
        return 0;
    }
    RunTime += IsPlayBackword ? -RealTime() : RealTime();
    const float progress = RunTime / Duration;
    if (progress >= 1) reached_ = Reached::End;
    if (progress <= 0) reached_ = Reached::Start;

    const float eased = TweenEaseUtil::EasingFromType(EaseType, 0, 1, Engine::ClampUnit(progress));
    // An easing that overshoots to 1.1 is cut to 1 here, while a null Curve lets the 1.1 through.
    if (Curve == DefaultCurve()) return Engine::ClampUnit(eased);  // All that the straight line does.
    return Curve ? Curve->Evaluate(eased) : eased;
}

void TweenBase::EndRun() {
    // Cleared before acting, so that a second call for the same update finds nothing to do.
    const Reached reached = std::exchange(reached_, Reached::Nothing);
    if (reached == Reached::NoDuration) return Stop(true);
    const bool atEnd = reached == Reached::End;
    // A forward run also reports Start while its steps are 0 s long, so Once checks IsPlayBackword
    // before it stops there.
    const bool atStart = reached == Reached::Start;
    const bool swings = PlayType == PlayType::PingPong || PlayType == PlayType::PingPongCount;

    if (atEnd && swings) {
        PlayBackword();
    } else if (PlayType == PlayType::Once && (atEnd || (atStart && IsPlayBackword))) {
        Stop(true);
    } else if ((PlayType == PlayType::Loop && atEnd) || (PlayType == PlayType::PingPong && atStart)) {
        ++PlayCount;
        Restart();
    } else if ((PlayType == PlayType::LoopCount && atEnd) || (swings && atStart && IsPlayBackword)) {
        CountRun();
    }
}

// With Count 3, the first two runs rewind and the third stops. It rewinds by LoopRestart because
// Restart goes through Play, which would set PlayCount back to 0. For PingPongCount one run is the
// way there and back.
void TweenBase::CountRun() {
    ++PlayCount;
    if (PlayCount < Count || Count < 1) {
        LoopRestart();
    } else {
        Stop(true);
    }
}

void TweenBase::SetSchedule(float schedule) {
    RunTime = Engine::ClampUnit(schedule) * Duration;
    TweenUpdate();
}

void TweenBase::SetStart() {
    RunTime = 0;
    TweenUpdate();
}

void TweenBase::SetEnd() {
    RunTime = Duration;
    TweenUpdate();
}

void TweenBase::FrameBehaviour() {
    UpdateIf(UpdateType::Frame);
}

void TweenBase::LateFrameBehaviour() {
    UpdateIf(UpdateType::LateFrame);
}

void TweenBase::FixedStepBehaviour() {
    UpdateIf(UpdateType::FixedStep);
}

void TweenBase::UpdateIf(UI::Tween::UpdateType pass) {
    if (!IsPlaying || IsInGroup || updateType_ != pass) return;
    // While the Target is switched off the clock stands still, and the tween later goes on from
    // the same RunTime.
    const Engine::SceneObject* target = Target().Get();
    if (target && target->IsSwitchedOn()) TweenUpdate();
}

void TweenBase::Play() {
    PlayCount = 0;
    Run(false);
}

// Leaves PlayCount alone, unlike Play, because EndRun turns a counted ping-pong round with this.
void TweenBase::PlayBackword() {
    RunTime = Duration;
    Run(true);
}

void TweenBase::PlayBackwordImmediately() {
    if (RunTime <= kEpsilon) RunTime = Duration;
    Run(true);
}

void TweenBase::Run(bool backward) {
    SetEnabled(true);
    // A write may call Play from inside UpdateWith; clearing this keeps the end of the old run
    // from ending the new one.
    reached_ = Reached::Nothing;
    IsPlaying = true;
    IsPlayBackword = backward;
    if (const Ref<TweenManager> manager = TweenManager::Ins()) manager->Add(this);
}

void TweenBase::Pause() {
    IsPlaying = false;
}

void TweenBase::Stop(bool destroy) {
    if (AutoPlay == AutoPlayType::None) SetEnabled(false);
    reached_ = Reached::Nothing;
    RunTime = 0;
    // For the repeating modes the delay counts as already waited, so a Restart between loops does
    // not pause again.
    DelayTimer = PlayType == PlayType::Once ? 0 : StartDelay;
    IsPlaying = false;
    IsPlayBackword = false;
    if (const Ref<TweenManager> manager = TweenManager::Instance()) manager->Remove(this);
    restarting_ = false;
    if (AutoKill && destroy && !IsPooled()) Engine::Destroy(this);
}

void TweenBase::Restart() {
    const Ref<TweenBase> self = this;
    restarting_ = true;
    Stop(false);
    if (self) Play();  // A listener may have destroyed it.
}

void TweenBase::LoopRestart() {
    RunTime = 0;
    IsPlaying = true;
    IsPlayBackword = false;
}

void TweenBase::Reset() {
    _target = Owner();
    PlayType = PlayType::Once;
    EaseType = EaseType::Linear;
    if (!Engine::Loop::IsPlaying()) Curve = DefaultCurve();
    Duration = 1;
    StartDelay = 0;
    DelayTimer = 0;
    TimeScale = true;
    AutoPlay = AutoPlayType::None;
    SetUpdateType(UpdateType::Frame);
}

void TweenBase::PlayAnew(float duration, const CurvePtr& curve) {
    Duration = duration;
    if (curve) Curve = curve;
    RunTime = 0;
    if (PlayType == PlayType::Once) DelayTimer = 0;
    Play();
}

void TweenBase::DestroyAfterRun() {
    constexpr float kGrace = 0.01F;
    // The Ref tests false if the component is destroyed earlier, and the callback then does
    // nothing.
    const auto destroy = [tween = Ref<TweenBase>(this)] {
        if (tween) Engine::DestroyNow(tween);
    };
    if (const auto host = Timers::Delay::Ins())
        Util::BehaviourExtension::ExecuteDelay(*host, destroy, Duration + kGrace);
}

bool TweenBase::IsPooled() const {
    const Ref<TweenManager> manager = TweenManager::Instance();
    return manager && &manager->Owner() == &Owner();
}

void TweenBase::OnCreate() {
    _target = Owner();
    // Comes before AutoPlay is cleared below, so a tween left to a Control or Trigger still writes
    // its first value now.
    if (AutoPlay != AutoPlayType::None) SetStart();
    if (Control != UIControlType::None || Trigger != UITriggerType::None) AutoPlay = AutoPlayType::None;
    PlayIf(AutoPlayType::WhenCreated);
}

void TweenBase::OnActivate() {
    PlayIf(AutoPlayType::WhenEnabled);
}

void TweenBase::OnBegin() {
    PlayIf(AutoPlayType::WhenStarted);
}

void TweenBase::PlayIf(AutoPlayType moment) {
    if (AutoPlay == moment && Control == UIControlType::None && Trigger == UITriggerType::None) Play();
}

void TweenBase::OnTeardown() {
    // If a write tears the component down, UpdateWith then finds no end to act on.
    reached_ = Reached::Nothing;
    IsPlaying = false;
    if (const Ref<TweenManager> manager = TweenManager::Instance()) manager->Remove(this);
}

void TweenBase::Describe(Core::TypeBuilder<TweenBase>& type) {
    type.Name("Tarn.UI.Tween.TweenBase").Base<Engine::Behaviour>();
    type.Field("Tag", &TweenBase::Tag);
    DescribeCurve<&TweenBase::Curve>(type, "Curve");
    type.Field("PlayType", &TweenBase::PlayType)
        .Field("EaseType", &TweenBase::EaseType)
        .Field("Count", &TweenBase::Count);
    type.Field("Duration", &TweenBase::Duration).Field("StartDelay", &TweenBase::StartDelay);
    type.Field("DelayTimer", &TweenBase::DelayTimer).Field("AutoPlay", &TweenBase::AutoPlay);
    // A property rather than a field, so that a change goes through SetUpdateType and reaches the
    // manager.
    type.Property("UpdateType", &TweenBase::UpdateType, &TweenBase::SetUpdateType);
    type.Field("TimeScale", &TweenBase::TimeScale).Field("AutoKill", &TweenBase::AutoKill);
    type.Field("Control", &TweenBase::Control).Field("Trigger", &TweenBase::Trigger);

    type.Method("Play", &TweenBase::Play).Method("PlayBackword", &TweenBase::PlayBackword);
    type.Method("PlayBackwordImmediately", &TweenBase::PlayBackwordImmediately).Method("Pause", &TweenBase::Pause);
    type.Method("Stop", &TweenBase::Stop, {"destroy"}).Method("Restart", &TweenBase::Restart);
    type.Method("SetSchedule", &TweenBase::SetSchedule, {"schedule"})
        .Method("SetTarget", &TweenBase::SetTarget, {"target"});
    type.Method("SetStart", &TweenBase::SetStart).Method("SetEnd", &TweenBase::SetEnd);
}
REGISTER_TYPE(TweenBase);

}  // namespace Tarn::UI::Tween
