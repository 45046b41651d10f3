#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace Engine {

/// Turns the bytes of a file that is not YAML into an asset. Defining one as a static object registers it:
///
///     const Importer kPictures({".png", ".jpg"}, Core::TypeOf<Texture>(), DecodeTexture);
///
/// Several may serve one extension. A load takes the one whose type was asked for, else the first that derives from it.
class Importer {
public:
    /// Throws when the bytes are not what they should be.
    using Decode = std::shared_ptr<Asset> (*)(Core::ByteView bytes);

    Importer(std::initializer_list<const char*> extensions, const Core::Type& type, Decode decode);

    /// Every importer, in order of registration.
    static const std::vector<const Importer*>& All();

    const std::vector<std::string> extensions;
    const Core::Type& type;
    const Decode decode;
};

}  // namespace Engine
