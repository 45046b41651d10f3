#include "platform/assets/async_load.h"

#include "platform/core/dispatcher.h"
#include "platform/core/log.h"
#include "platform/scene/time.h"

namespace Engine {
namespace {

/// Posted work may still run in the frame that posts it, so it goes round again until that frame is over.
void RunAfterFrame(std::int64_t frame, std::function<void()> work) {
    Core::Dispatcher::Post(
        [frame, work = std::move(work)] { Time::FrameCount() == frame ? RunAfterFrame(frame, work) : work(); });
}

}  // namespace

std::shared_ptr<AsyncLoad> AsyncLoad::Start(std::function<std::shared_ptr<Asset>()> work) {
    auto load = std::make_shared<AsyncLoad>();
    RunAfterFrame(Time::FrameCount(), [load, work = std::move(work)] {
        std::shared_ptr<Asset> result;
        try {
            result = work();
        } catch (...) {
            Core::Log::Exception(std::current_exception());
        }
        load->Finish(std::move(result));
    });
    return load;
}

void AsyncLoad::Finish(std::shared_ptr<Asset> result) {
    result_ = std::move(result);
    done_ = true;
    onDone.Raise();
}

}  // namespace Engine
