#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/character_controller.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigid_body.h"
#include "support/engine_test.h"
#include "support/is_near.h"

namespace Testing {

/// Notes the physics callbacks of its object as "overlap enter Ball", a run of equal ones only once.
class Witness : public Engine::Behaviour {
public:
    void OnOverlapEnter(Engine::Collider& other) override { Note("overlap enter", other); }
    void OnOverlapStay(Engine::Collider& other) override { Note("overlap stay", other); }
    void OnOverlapExit(Engine::Collider& other) override { Note("overlap exit", other); }
    void OnContactEnter(const Engine::Contact& contact) override {
        normal = contact.normal;
        Note("contact enter", *contact.collider);
    }
    void OnContactStay(const Engine::Contact& contact) override { Note("contact stay", *contact.collider); }
    void OnContactExit(const Engine::Contact& contact) override { Note("contact exit", *contact.collider); }
    void OnOverlapEnter2D(Engine::Collider2D& other) override { Note("overlap enter", other); }
    void OnOverlapStay2D(Engine::Collider2D& other) override { Note("overlap stay", other); }
    void OnOverlapExit2D(Engine::Collider2D& other) override { Note("overlap exit", other); }
    void OnContactEnter2D(const Engine::Contact2D& contact) override {
        normal = Engine::Vector3(contact.normal);
        Note("contact enter", *contact.collider);
    }
    void OnContactStay2D(const Engine::Contact2D& contact) override { Note("contact stay", *contact.collider); }
    void OnContactExit2D(const Engine::Contact2D& contact) override { Note("contact exit", *contact.collider); }
    void OnControllerHit(const Engine::ControllerHit& hit) override {
        normal = hit.normal;
        point = hit.point;
        Note("hit", *hit.collider);
    }

    std::vector<std::string> heard;
    Engine::Vector3 normal;
    Engine::Vector3 point;
    std::function<void(Engine::SceneObject& other)> react;

private:
    void Note(const std::string& what, const Engine::Component& other) {
        const std::string line = what + " " + other.Owner().Name();
        if (heard.empty() || heard.back() != line) heard.push_back(line);
        if (react) react(other.Owner());
    }
};

class PhysicsTest : public EngineTest {
protected:
    template <class T>
    Engine::Ref<T> Place(const std::string& name, Engine::Vector3 position) {
        Engine::Ref<T> component = Spawn<T>(name);
        component->GetTransform().SetPosition(position);
        return component;
    }

    Engine::Ref<Engine::BoxCollider> Box(const std::string& name, Engine::Vector3 position, Engine::Vector3 size) {
        auto box = Place<Engine::BoxCollider>(name, position);
        box->SetSize(size);
        return box;
    }

    /// Its top is at height 0.
    Engine::Ref<Engine::BoxCollider> Floor() { return Box("Floor", {0, -0.5F, 0}, {40, 1, 40}); }

    static Engine::Ref<Witness> Watch(const Engine::Ref<Engine::SceneItem>& item) {
        return item->Owner().AddComponent<Witness>();
    }
};

}  // namespace Testing
