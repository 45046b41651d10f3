#pragma once

#include <algorithm>
#include <vector>

#include "ui/tween/tween_base_of.h"

namespace Tarn::UI::Tween {

/// A tween through a list of keys. Each segment takes the same share of the run, and a factor gives the same value in
/// both directions. With fewer than two keys it shows From, and To at the very end.
template <class TValue, class TComponent>
class TweenQueueBase : public TweenBaseOf<TValue, TComponent> {
public:
    std::vector<TValue> Params;

    /// The segment of the last evaluation, in the direction of play; the index is that of CurrentFrom.
    TValue CurrentFrom{};
    TValue CurrentTo{};
    int CurrentIndex = 0;

    /// Selects the segment. A factor outside 0 to 1 selects the first or the last.
    virtual void CurrentRange(float factor) {
        if (Segments() < 1) return TakeEnds();
        CurrentIndex = StartKey(factor);
        CurrentFrom = Params[CurrentIndex];
        CurrentTo = Params[this->IsPlayBackword ? CurrentIndex - 1 : CurrentIndex + 1];
    }

    /// How far the factor lies from that segment's CurrentFrom toward its CurrentTo.
    virtual float CurrentFactor(float factor) {
        if (Segments() < 1) return std::abs(factor - 1) < TweenBase::kEpsilon ? 1 : 0;
        const float beyond = Place(factor) - static_cast<float>(StartKey(factor));
        return this->IsPlayBackword ? -beyond : beyond;
    }

    TValue Evaluate(float factor) override {
        CurrentRange(factor);
        return Mix(CurrentFrom, CurrentTo, CurrentFactor(factor));
    }

    /// Without keys these three do nothing.
    void SetStart() override {
        if (!Params.empty()) TweenBase::SetStart();
    }
    void SetEnd() override {
        if (!Params.empty()) TweenBase::SetEnd();
    }
    void SetSchedule(float schedule) override {
        if (!Params.empty()) TweenBase::SetSchedule(schedule);
    }

    void OnBegin() override {
        TweenBase::OnBegin();
        if (Segments() < 1) TakeEnds();
    }

    static void Describe(Core::TypeBuilder<TweenQueueBase>& type) {
        type.template Base<TweenBaseOf<TValue, TComponent>>();
        type.Field("Params", &TweenQueueBase::Params);
    }

protected:
    int Segments() const { return static_cast<int>(Params.size()) - 1; }

    /// The factor counted in keys: 1.5 is half way from the second to the third.
    float Place(float factor) const { return factor * static_cast<float>(Segments()); }

    /// The whole part of a place, kept between 0 and `last`.
    static int KeyBefore(float place, int last) {
        return place > 0 ? static_cast<int>(std::min(place, static_cast<float>(last))) : 0;
    }

private:
    int StartKey(float factor) const {
        if (!this->IsPlayBackword) return KeyBefore(Place(factor), Segments() - 1);
        return Segments() - KeyBefore(Place(1 - factor), Segments() - 1);
    }

    void TakeEnds() {
        CurrentFrom = this->From;
        CurrentTo = this->To;
    }
};

/// None of these clamps, the float form included.
template <class TComponent>
using TweenQueueFloatBase = TweenQueueBase<float, TComponent>;
template <class TComponent>
using TweenQueueColorBase = TweenQueueBase<Engine::Color, TComponent>;
template <class TComponent>
using TweenQueueVector2Base = TweenQueueBase<Engine::Vector2, TComponent>;
template <class TComponent>
using TweenQueueVector3Base = TweenQueueBase<Engine::Vector3, TComponent>;

}  // namespace Tarn::UI::Tween
