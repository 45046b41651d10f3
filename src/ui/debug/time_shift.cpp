#include "ui/debug/time_shift.h"

#include "platform/scene/time.h"

namespace Tarn::DebugTool {

void TimeShift::OnFrame() {
    Engine::Time::SetScale(Speed);
}

void TimeShift::SetSpeed(float speed) {
    Engine::Time::SetScale(speed);
    Speed = speed;
}

void TimeShift::Describe(Core::TypeBuilder<TimeShift>& type) {
    type.Name("Tarn.DebugTool.TimeShift").Base<Behaviour>().Field("Speed", &TimeShift::Speed);
    type.Method("SetSpeed", &TimeShift::SetSpeed, {"speed"}).Private();
}
REGISTER_TYPE(TimeShift);

}  // namespace Tarn::DebugTool
