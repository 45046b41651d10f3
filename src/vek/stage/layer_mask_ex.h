#pragma once

#include "platform/scene/layers.h"

namespace Vek::Stage::LayerMaskEx {

/// Whether the mask holds the layer that the low five bits of `layer` name.
constexpr bool Include(Engine::LayerSet mask, int layer) {
    return mask.Has(layer);
}

}  // namespace Vek::Stage::LayerMaskEx
