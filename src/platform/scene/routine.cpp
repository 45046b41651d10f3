/*
 * Connects coroutine frames to the RoutineRun that drives them. A co_await becomes an Awaiter
 * whose ready flag says whether to go straight on; otherwise the frame suspends and the run
 * decides when to resume it.
 */
#include "platform/scene/routine.h"

#include <fmt/core.h>

#include "platform/scene/routine_run.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineRun> run = run_.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<RoutineRun> run = run_.lock()) run->Stop();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame ends up in the local and is destroyed with it; moving a routine onto itself
    // leaves it intact.
    Routine taken(std::move(other));
    std::swap(frame_, taken.frame_);
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

std::string Routine::Origin() const {
    if (!frame_) return {};
    const std::source_location& origin = frame_.promise().origin_;
    return fmt::format("{}:{}:{} {}", origin.file_name(), origin.line(), origin.column(), origin.function_name());
}

void Routine::promise_type::Awaiter::await_resume() const {
    // The error is cleared as it is thrown, or a routine that catches it would still seem to have
    // failed when it ends.
    if (promise_->error_) std::rethrow_exception(std::exchange(promise_->error_, nullptr));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait wait) {
    return {*this, run_->WaitFor(std::move(wait))};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    if (!nested) return {*this, true};
    run_->Nest(std::move(nested));
    return {*this, false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(Wait(Wait::Kind::Condition, 0, [other] { return !other.IsRunning(); }));
}

}  // namespace Engine
