/*
 * Stores which image a board carries, apart from whether it is being shown.
 */
#include "game/memory/image_board.h"

namespace Games::MemoryChallenge {

void ImageBoard::SetImg(int index, std::shared_ptr<Engine::Material> mat) {
    // The index changes at once, even while the board is blank. The controller matches boards to
    // the target by this number, not by material.
    ImgIndex = index;
    _curShowMaterial = std::move(mat);
}

void ImageBoard::Describe(Core::TypeBuilder<ImageBoard>& type) {
    type.Name("Games.MemoryChallenge.ImageBoard").Base<Behaviour>();
    type.Field("meshRenderer", &ImageBoard::meshRenderer);
    type.Field("boxCollider", &ImageBoard::boxCollider);
    type.Field("defaultMaterial", &ImageBoard::defaultMaterial);
    type.Field("ImgIndex", &ImageBoard::ImgIndex);
}
REGISTER_TYPE(ImageBoard);

}  // namespace Games::MemoryChallenge
