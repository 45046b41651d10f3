#pragma once

#include <filesystem>

#include "platform/core/reflection.h"
#include "platform/core/task.h"

namespace Vek::Stage {

/// The part of Model that does not depend on its class: one model, its file, and the occasions for saving it.
class ModelStore : public Core::Object {
public:
    /// Loads or creates the model and starts saving it.
    explicit ModelStore(const Core::Type& type);

    static std::filesystem::path PathOf(const Core::Type& type);

    /// Never null.
    const Core::Value& Held() const { return ins_; }

private:
    static Core::Task<> StartAutoSave(Core::Ref<ModelStore> store);
    void Init(const Core::Type& type);
    void Save();
    void SetFileAside();

    std::filesystem::path path_;
    Core::Value ins_;
    bool fileInTheWay_ = false;  ///< The file holds something else than the model, and must not be written over.
};

}  // namespace Vek::Stage
