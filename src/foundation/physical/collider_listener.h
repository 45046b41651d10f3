/*
 * Turns the physics callbacks of a component into events that other code can subscribe to. Each
 * override raises the event of the same name with a small first letter and hands its argument on
 * unchanged. The 3D and 2D classes are separate and share no events, so a change to one has to be
 * repeated in the other. Neither calls its own clearing method; that is left to the code that uses
 * it.
 */
#pragma once

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

namespace Tarn::Physical {

/// Passes the overlaps and contacts of its object on to whoever listens. The object needs a Collider.
class ColliderListener : public Engine::Behaviour {
public:
    /// Drops every handler.
    virtual void Clear();

    // Overriders in a derived class must raise the event themselves or call this version, or the
    // subscribers hear nothing.
    void OnOverlapEnter(Engine::Collider& other) override { onOverlapEnter.Raise(other); }
    void OnOverlapStay(Engine::Collider& other) override { onOverlapStay.Raise(other); }
    void OnOverlapExit(Engine::Collider& other) override { onOverlapExit.Raise(other); }
    void OnContactEnter(const Engine::Contact& contact) override { onContactEnter.Raise(contact); }
    void OnContactStay(const Engine::Contact& contact) override { onContactStay.Raise(contact); }
    void OnContactExit(const Engine::Contact& contact) override { onContactExit.Raise(contact); }

    static void Describe(Core::TypeBuilder<ColliderListener>& type);

    // Handlers receive the other collider by reference, not the one on this object.
    Core::Event<Engine::Collider&> onOverlapEnter;
    Core::Event<Engine::Collider&> onOverlapStay;
    Core::Event<Engine::Collider&> onOverlapExit;
    // The contact is const: handlers can read it but not change it for those that follow.
    Core::Event<const Engine::Contact&> onContactEnter;
    Core::Event<const Engine::Contact&> onContactStay;
    Core::Event<const Engine::Contact&> onContactExit;
};

/// The same for the 2D world. The object needs a Collider2D.
class ColliderListener2D : public Engine::Behaviour {
public:
    /// Drops every handler.
    virtual void Claer();

    // These hooks take the 2D types, so they override different callbacks from those in
    // ColliderListener.
    void OnOverlapEnter2D(Engine::Collider2D& other) override { onOverlapEnter2D.Raise(other); }
    void OnOverlapStay2D(Engine::Collider2D& other) override { onOverlapStay2D.Raise(other); }
    void OnOverlapExit2D(Engine::Collider2D& other) override { onOverlapExit2D.Raise(other); }
    void OnContactEnter2D(const Engine::Contact2D& contact) override { onContactEnter2D.Raise(contact); }
    void OnContactStay2D(const Engine::Contact2D& contact) override { onContactStay2D.Raise(contact); }
    void OnContactExit2D(const Engine::Contact2D& contact) override { onContactExit2D.Raise(contact); }

    static void Describe(Core::TypeBuilder<ColliderListener2D>& type);

    // Claer empties these six events; a new one must be added there as well.
    Core::Event<Engine::Collider2D&> onOverlapEnter2D;
    Core::Event<Engine::Collider2D&> onOverlapStay2D;
    Core::Event<Engine::Collider2D&> onOverlapExit2D;
    Core::Event<const Engine::Contact2D&> onContactEnter2D;
    Core::Event<const Engine::Contact2D&> onContactStay2D;
    Core::Event<const Engine::Contact2D&> onContactExit2D;
};

}  // namespace Tarn::Physical
