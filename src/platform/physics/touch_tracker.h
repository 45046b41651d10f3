#pragma once

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/scene/behaviour.h"

namespace Engine::Physics {

/// Turns the pairs of colliders that touch in each step into enter, stay and exit callbacks, for either world.
/// `ContactType` is Contact or Contact2D.
template <class ColliderType, class ContactType>
class TouchTracker {
public:
    using Vector = decltype(ContactType::point);

    /// One side of a touch.
    struct Party {
        std::uint64_t serial = 0;  ///< Counts up with each activation. It alone decides the order of callbacks.
        Ref<ColliderType> collider;
        Ref<SceneObject> bodyObject;  ///< Told as well, where that is another object than the collider's.
    };

    /// Each for enter, stay and exit.
    struct Hooks {
        void (Behaviour::*overlap[3])(ColliderType&);
        void (Behaviour::*contact[3])(const ContactType&);
    };

    explicit TouchTracker(const Hooks& hooks) : hooks_(hooks) {
        current_.reserve(kUsualTouches);
        previous_.reserve(kUsualTouches);
    }

    /// A pair may be added more than once in a step. `normal` points toward `first`.
    void AddOverlap(const Party& first, const Party& second) { Add({first, second, false}); }
    void AddContact(const Party& first, const Party& second, Vector point, Vector normal) {
        Add({first, second, true, point, normal});
    }

    /// Runs the callbacks of this step, and starts the next.
    void Report() {
        std::sort(current_.begin(), current_.end());
        const auto same = [](const Touch& a, const Touch& b) { return a.Key() == b.Key(); };
        current_.erase(std::unique(current_.begin(), current_.end(), same), current_.end());
        Compare(previous_, current_, [this](const Touch& touch, bool goesOn) {
            if (!goesOn) Tell(touch, kExit);
        });
        Compare(current_, previous_, [this](const Touch& touch, bool known) { Tell(touch, known ? kStay : kEnter); });
        previous_.swap(current_);
        current_.clear();
    }

private:
    enum Phase { kEnter, kStay, kExit };
    static constexpr std::size_t kUsualTouches = 512;

    struct Touch {
        Party first;
        Party second;
        bool solid = false;
        Vector point;
        Vector normal;

        auto Key() const { return std::tie(first.serial, second.serial, solid); }
        bool operator<(const Touch& other) const { return Key() < other.Key(); }
    };

    void Add(Touch touch) {
        if (touch.first.serial > touch.second.serial) {
            std::swap(touch.first, touch.second);
            touch.normal = -touch.normal;
        }
        current_.push_back(touch);
    }

    /// Visits each of `touches` with whether it is also among `others`. Both are sorted.
    template <class F>
    static void Compare(const std::vector<Touch>& touches, const std::vector<Touch>& others, F visit) {
        auto other = others.begin();
        for (const Touch& touch : touches) {
            while (other != others.end() && *other < touch) ++other;
            visit(touch, other != others.end() && other->Key() == touch.Key());
        }
    }

    void Tell(const Touch& touch, Phase phase) const {
        TellParty(touch.first, {touch.second.collider, touch.point, touch.normal}, touch.solid, phase);
        TellParty(touch.second, {touch.first.collider, touch.point, -touch.normal}, touch.solid, phase);
    }

    void TellParty(const Party& party, const ContactType& contact, bool solid, Phase phase) const {
        const auto call = [&](Behaviour& behaviour) {
            if (!contact.collider) return;
            if (solid) {
                (behaviour.*hooks_.contact[phase])(contact);
            } else {
                (behaviour.*hooks_.overlap[phase])(*contact.collider);
            }
        };
        if (party.collider) ForEachActiveBehaviour(party.collider->Owner(), call);
        if (party.collider && party.bodyObject) ForEachActiveBehaviour(*party.bodyObject, call);
    }

    Hooks hooks_;
    std::vector<Touch> current_;
    std::vector<Touch> previous_;
};

}  // namespace Engine::Physics
