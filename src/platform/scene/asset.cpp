/*
 * Describes the common base of assets to the reflection system, without fields.
 */
#include "platform/scene/asset.h"

namespace Engine {

void Asset::Describe(Core::TypeBuilder<Asset>& type) {
    type.Name("Engine.Asset").Base<Core::Object>();
}

REGISTER_TYPE(Asset);

}  // namespace Engine
