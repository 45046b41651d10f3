#include "platform/assets/asset.h"

#include "platform/assets/importer.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

const Importer kTextFiles({".txt", ".json", ".csv", ".bytes"}, Core::TypeOf<TextAsset>(),
                          [](Core::ByteView bytes) -> std::shared_ptr<Asset> {
                              return std::make_shared<TextAsset>(Core::Bytes(bytes.begin(), bytes.end()));
                          });

}  // namespace

void Asset::Describe(Core::TypeBuilder<Asset>& type) {
    type.Name("Engine.Asset").Base<Core::Object>();
}

void DataAsset::Describe(Core::TypeBuilder<DataAsset>& type) {
    type.Name("Engine.DataAsset").Base<Asset>();
}

std::string TextAsset::Text() const {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string_view text = Core::AsText(bytes_);
    return std::string(text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
}

void TextAsset::Describe(Core::TypeBuilder<TextAsset>& type) {
    type.Name("Engine.TextAsset").Base<Asset>();
}

Template::~Template() {
    DestroyNow(root_);
}

void Template::Describe(Core::TypeBuilder<Template>& type) {
    type.Name("Engine.Template").Base<Asset>();
}

REGISTER_TYPE(Asset);
REGISTER_TYPE(DataAsset);
REGISTER_TYPE(TextAsset);
REGISTER_TYPE(Template);

}  // namespace Engine
