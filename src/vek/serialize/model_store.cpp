#include "vek/serialize/model_store.h"

#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/scene/loop.h"
#include "vek/serialize/binary_serializer.h"
#include "vek/stage/app_call_back.h"

namespace Vek::Stage {
namespace {

namespace fs = std::filesystem;
namespace BinarySerializer = Vek::Serialize::BinarySerializer;

constexpr double kAutoSaveSeconds = 5;

/// "Wallet.data.unreadable", then "Wallet.data.2.unreadable" and so on.
fs::path FreeNameBeside(const fs::path& path) {
    fs::path name = path.string() + ".unreadable";
    std::error_code ignored;
    for (int number = 2; fs::exists(name, ignored); ++number) {
        name = fmt::format("{}.{}.unreadable", path.string(), number);
    }
    return name;
}

}  // namespace

ModelStore::ModelStore(const Core::Type& type) : path_(PathOf(type)) {
    Init(type);
    AppCallBack::Ins()->onAppPause.Add(this, &ModelStore::Save);
    AppCallBack::Ins()->onAppQuit.Add(this, &ModelStore::Save);
    StartAutoSave(this);
}

fs::path ModelStore::PathOf(const Core::Type& type) {
    return Engine::Loop::Current().Settings().dataFolder / "GameData" / (type.Name() + ".data");
}

void ModelStore::Init(const Core::Type& type) {
    try {
        ins_ = BinarySerializer::LoadData(path_);
        fileInTheWay_ = !type.Accepts(ins_);
    } catch (const Core::Exception&) {
        Core::Log::Error("读取" + type.Name() + "数据异常");
        fileInTheWay_ = true;
    }
    if (ins_.IsNull() || fileInTheWay_) ins_ = type.Create();
    if (fileInTheWay_) SetFileAside();
}

Core::Task<> ModelStore::StartAutoSave(Core::Ref<ModelStore> store) {
    while (store) {
        co_await Core::Delay(kAutoSaveSeconds);
        if (store) store->Save();
    }
}

void ModelStore::Save() {
    if (fileInTheWay_) SetFileAside();
    if (!fileInTheWay_) BinarySerializer::SaveToFileAsync(ins_, path_);
}

void ModelStore::SetFileAside() {
    std::error_code error;
    fs::rename(path_, FreeNameBeside(path_), error);
    fileInTheWay_ = error && error != std::errc::no_such_file_or_directory;
    if (fileInTheWay_) {
        Core::Log::Error(
            fmt::format("Not saving over '{}', which cannot be set aside: {}", path_.string(), error.message()));
    }
}

}  // namespace Vek::Stage
