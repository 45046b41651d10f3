#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"
#include "platform/core/reflection.h"
#include "platform/scene/asset.h"
#include "platform/scene/scene_item.h"

namespace Engine {

/// An asset file is wrong. The message names the file, and the line and field where there are any.
struct AssetError : Core::Exception {
    using Exception::Exception;
};

/// Base of the game's own settings and tables: a described class whose fields come from a YAML file.
class DataAsset : public Asset {
public:
    static void Describe(Core::TypeBuilder<DataAsset>& type);
};

/// The bytes of a file as they are. Files ending in .txt, .json, .csv and .bytes load as one without their extension in
/// the path; any other file does when the path has its extension.
class TextFile : public Asset {
public:
    explicit TextFile(Core::Bytes bytes = {}) : bytes_(std::move(bytes)) {}

    const Core::Bytes& Bytes() const { return bytes_; }

    /// The bytes as UTF-8, without a byte order mark.
    std::string Text() const;

    static void Describe(Core::TypeBuilder<TextFile>& type);

private:
    Core::Bytes bytes_;
};

/// A dormant tree of objects to clone. A field of type `Ref<SceneObject>` or `Ref<SomeComponent>` that a file sets to a
/// resource path points into one. The tree goes with this asset; the built-in ones last as long as the loop.
class Template : public Asset {
public:
    explicit Template(Ref<SceneObject> root) : root_(root) {}
    ~Template() override;
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const Ref<SceneObject>& Root() const { return root_; }

    static void Describe(Core::TypeBuilder<Template>& type);

private:
    Ref<SceneObject> root_;
};

}  // namespace Engine
