#include "foundation/timers/time_share.h"

#include <map>

#include "platform/scene/time.h"

namespace Tarn::Timers {
namespace {

std::map<std::string, float, std::less<>>& KeyScaleDic() {
    static std::map<std::string, float, std::less<>> scales;
    return scales;
}

std::string_view ChannelOf(const Core::Object& /*obj*/) {
    return TimeShare::DefaultKey;
}

}  // namespace

float TimeShare::GlobalTimeScale() {
    return GetTimeScale(DefaultKey);
}

void TimeShare::SetGlobalTimeScale(float timeScale) {
    SetTimeScale(DefaultKey, timeScale);
}

float TimeShare::FrameDeltaTime() {
    return Engine::Time::Delta();
}

float TimeShare::GetTimeScale(std::string_view key) {
    const auto found = KeyScaleDic().find(key);
    return found == KeyScaleDic().end() ? DefaultValue : found->second;
}

float TimeShare::GetTimeScale(const Core::Object& obj) {
    return GetTimeScale(ChannelOf(obj));
}

void TimeShare::SetTimeScale(std::string_view key, float timeScale) {
    KeyScaleDic().insert_or_assign(std::string(key), timeScale);
}

void TimeShare::SetTimeScale(const Core::Object& obj, float timeScale) {
    SetTimeScale(ChannelOf(obj), timeScale);
}

float TimeShare::GetDeltaTime(std::string_view key) {
    return GetTimeScale(key) * GlobalTimeScale() * FrameDeltaTime();
}

float TimeShare::GetDeltaTime(const Core::Object& obj) {
    return GetDeltaTime(ChannelOf(obj));
}

float TimeShare::GetDeltaTimeWithoutGlobal(std::string_view key) {
    return GetTimeScale(key) * FrameDeltaTime();
}

float TimeShare::GetDeltaTimeWithoutGlobal(const Core::Object& obj) {
    return GetDeltaTimeWithoutGlobal(ChannelOf(obj));
}

std::string_view TimeShareBehaviour::Channel() const {
    return SingleMode ? ChannelOf(*this) : Key;
}

float TimeShareBehaviour::DeltaTime() const {
    return TimeShare::GetDeltaTime(Channel());
}

float TimeShareBehaviour::DeltaTimeWithoutGlobal() const {
    return TimeShare::GetDeltaTimeWithoutGlobal(Channel());
}

float TimeShareBehaviour::TimeScale() const {
    return TimeShare::GetTimeScale(Channel());
}

void TimeShareBehaviour::SetTimeScale(float timeScale) {
    TimeShare::SetTimeScale(Channel(), timeScale);
}

void TimeShareBehaviour::Describe(Core::TypeBuilder<TimeShareBehaviour>& type) {
    type.Name("Tarn.Timers.TimeShareBehaviour").Base<Behaviour>();
    type.Field("Key", &TimeShareBehaviour::Key).Field("SingleMode", &TimeShareBehaviour::SingleMode);
}

REGISTER_TYPE(TimeShareBehaviour);

}  // namespace Tarn::Timers
