#pragma once

#include <memory>

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace Games::MemoryChallenge {

/// A board of the arena, or a target board: it is given an image, and shows or hides it.
class ImageBoard : public Engine::Behaviour {
public:
    /// Does not change what is shown until the next ShowImg.
    void SetImg(int index, std::shared_ptr<Engine::Material> mat);
    void ShowImg() { meshRenderer->SetSharedMaterial(_curShowMaterial); }
    void HideImg() { meshRenderer->SetSharedMaterial(defaultMaterial); }

    /// An inactive board is not drawn and carries nobody.
    void Activate() { Owner().SetActive(true); }
    void Deactivate() { Owner().SetActive(false); }

    static void Describe(Core::TypeBuilder<ImageBoard>& type);

    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Ref<Engine::BoxCollider> boxCollider;
    std::shared_ptr<Engine::Material> defaultMaterial;
    int ImgIndex = 0;

private:
    std::shared_ptr<Engine::Material> _curShowMaterial;
};

}  // namespace Games::MemoryChallenge
