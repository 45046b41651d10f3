/*
 * Advances the drivers that asked for it during the animation stage, and drops those with nothing
 * left to do. Wake enters a driver in the list that Awake holds; Run calls Advance on the entries
 * and then sweeps the list. `listed_` tells whether a driver is in the list, `wanted_` whether it
 * outlasts the sweep.
 */
#include "platform/animation/pose_driver.h"

#include "platform/scene/loop.h"
#include "platform/scene/time.h"

namespace Engine {

/// The service that advances the drivers that are awake.
class PoseDriver::Awake {
public:
    Awake() {
        Loop::Current().Schedule(Stage::Animation, [this] { Run(); });
    }

    void Add(PoseDriver& driver) { drivers_.emplace_back(driver); }

private:
    void Run() {
        const float scaled = Time::Delta();
        const float real = Time::RealDelta();
        // By index: a clip may wake further drivers, which then show their first pose in this same frame.
        for (std::size_t i = 0; i < drivers_.size(); ++i) {
            PoseDriver* driver = drivers_[i].Get();
            if (!driver) continue;
            // Cleared before Advance and not after, so that a Wake from inside the callback still
            // counts.
            driver->wanted_ = false;
            try {
                if (driver->IsActive() && driver->Advance(driver->realTime ? real : scaled)) driver->wanted_ = true;
            } catch (...) {
                ReportHookError(*driver);
                // A driver that throws stays listed and is tried again in the next frame.
                driver->wanted_ = true;
            }
        }
        std::erase_if(drivers_, [](const Ref<PoseDriver>& driver) {
            if (driver) driver->listed_ = driver->wanted_;
            return !driver || !driver->listed_;
        });
    }

    std::vector<Ref<PoseDriver>> drivers_;
};

void PoseDriver::Wake() {
    if (!IsActive()) return;
    wanted_ = true;
    // A second Wake just sets `wanted_`; a second entry would advance the driver twice in a frame.
    if (!std::exchange(listed_, true)) Loop::Service<Awake>().Add(*this);
}

void PoseDriver::Describe(Core::TypeBuilder<PoseDriver>& type) {
    type.Name("Engine.PoseDriver").Base<Component>();
    type.Field("realTime", &PoseDriver::realTime);
}
REGISTER_TYPE(PoseDriver);

}  // namespace Engine
