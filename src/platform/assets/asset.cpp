/*
 * Basic assets: the importer that makes a TextFile from plain files, the destruction of a
 * template's objects, and the type registrations.
 */
#include "platform/assets/asset.h"

#include "platform/assets/importer.h"
#include "platform/core/text.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

// The decoder gets only a view, so the TextFile is given its own copy of the bytes.
const Importer kTextFiles({".txt", ".json", ".csv", ".bytes"}, Core::TypeOf<TextFile>(),
                          [](Core::ByteView bytes) -> std::shared_ptr<Asset> {
                              return std::make_shared<TextFile>(Core::Bytes(bytes.begin(), bytes.end()));
                          });

}  // namespace

void DataAsset::Describe(Core::TypeBuilder<DataAsset>& type) {
    type.Name("Engine.DataAsset").Base<Asset>();
}

std::string TextFile::Text() const {
    return std::string(Core::Text::WithoutByteOrderMark(Core::AsText(bytes_)));
}

void TextFile::Describe(Core::TypeBuilder<TextFile>& type) {
    type.Name("Engine.TextFile").Base<Asset>();
}

Template::~Template() {
    // The asset owns its tree; a copy would destroy the same root again, which is why copying is
    // deleted.
    DestroyNow(root_);
}

void Template::Describe(Core::TypeBuilder<Template>& type) {
    type.Name("Engine.Template").Base<Asset>();
}

REGISTER_TYPE(DataAsset);
REGISTER_TYPE(TextFile);
REGISTER_TYPE(Template);

}  // namespace Engine
