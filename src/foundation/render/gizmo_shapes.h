#pragma once

#include "platform/render/gizmos.h"
#include "platform/scene/behaviour.h"

namespace Tarn::Render {

/// Base of the markers that show a shape at their object's position while Engine::Gizmos are shown. They ignore its
/// rotation and scale, and do nothing in the game.
class GizmoShape : public Engine::Behaviour, public Engine::GizmoSource {
public:
    void OnGizmos(Engine::Gizmos& gizmos) const final;

    static void Describe(Core::TypeBuilder<GizmoShape>& type);

    /// Adds Color and IsWire to the description of a shape, after its own extent, which thus leads its fields.
    template <class T>
    static void DescribeLook(Core::TypeBuilder<T>& type) {
        type.Field("Color", &T::Color).Field("IsWire", &T::IsWire);
    }

    Engine::Color Color{0, 0, 1, 0.5F};
    bool IsWire = false;

private:
    virtual void Draw(Engine::Gizmos& gizmos, Engine::Vector3 center, Engine::Gizmos::Look look) const = 0;
};

class GizmosCube : public GizmoShape {
public:
    static void Describe(Core::TypeBuilder<GizmosCube>& type);

    float Size = 1;

private:
    void Draw(Engine::Gizmos& gizmos, Engine::Vector3 center, Engine::Gizmos::Look look) const override;
};

class GizmosCuboid : public GizmoShape {
public:
    static void Describe(Core::TypeBuilder<GizmosCuboid>& type);

    Engine::Vector3 Size{1, 1, 2};

private:
    void Draw(Engine::Gizmos& gizmos, Engine::Vector3 center, Engine::Gizmos::Look look) const override;
};

class GizmosSphere : public GizmoShape {
public:
    static void Describe(Core::TypeBuilder<GizmosSphere>& type);

    float Radius = 1;

private:
    void Draw(Engine::Gizmos& gizmos, Engine::Vector3 center, Engine::Gizmos::Look look) const override;
};

}  // namespace Tarn::Render
