#pragma once

#include <string>

#include "platform/core/reflection.h"

namespace Engine {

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

}  // namespace Engine
