#pragma once

#include <functional>
#include <memory>

#include "platform/assets/asset.h"
#include "platform/core/event.h"
#include "platform/scene/routine.h"

namespace Engine {

/// A load that finishes on the main thread in a later frame. In a routine: `co_await load->Finished();`.
class AsyncLoad {
public:
    /// Runs `work` in the next frame. An exception from it is logged, and the load ends without a result.
    static std::shared_ptr<AsyncLoad> Start(std::function<std::shared_ptr<Asset>()> work);

    bool IsDone() const { return done_; }

    /// From 0 to 1.
    float Progress() const { return done_ ? 1 : progress_; }

    /// What was loaded, if it is a T; null before the end, after a failure, and for a scene.
    template <class T = Asset>
    std::shared_ptr<T> Result() const {
        return std::dynamic_pointer_cast<T>(result_);
    }

    /// The caller keeps the load alive while it waits.
    Wait Finished() const {
        return Until([this] { return done_; });
    }

    /// For whoever does the loading.
    void SetProgress(float progress) { progress_ = progress; }
    void Finish(std::shared_ptr<Asset> result);

    Core::Event<> onDone;

private:
    bool done_ = false;
    float progress_ = 0;
    std::shared_ptr<Asset> result_;
};

}  // namespace Engine
