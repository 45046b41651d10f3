#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"
#include "platform/core/reflection.h"
#include "platform/scene/scene_item.h"

namespace Engine {

/// An asset file is wrong. The message names the file, and the line and field where there are any.
struct AssetError : Core::Exception {
    using Exception::Exception;
};

/// Something loaded by path and held by shared_ptr. Clones share their assets, where they copy other plain objects.
///
/// A field of type `std::shared_ptr<SomeAsset>` is written in a file as a resource path, or in place as a map.
class Asset : public Core::Object {
public:
    /// The file's name without folder and extension, or whatever the code that made it chose.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// Called when a YAML file has set the fields. Throw here to refuse them: the loader adds the file and the line.
    virtual void OnLoaded() {}

    static void Describe(Core::TypeBuilder<Asset>& type);

private:
    std::string name_;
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
