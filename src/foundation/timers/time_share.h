#pragma once

#include <string>
#include <string_view>

#include "platform/scene/behaviour.h"

namespace Tarn::Timers {

/// Named time scales on top of the engine's. A channel that was never set has the scale 1. No object has a channel of
/// its own, so the forms that take one act on the global channel. Main thread only.
namespace TimeShare {

inline constexpr std::string_view DefaultKey = "Global";
inline constexpr float DefaultValue = 1;

float GlobalTimeScale();
void SetGlobalTimeScale(float timeScale);

/// The engine's scaled frame time, without any channel.
float FrameDeltaTime();

float GetTimeScale(std::string_view key);
float GetTimeScale(const Core::Object& obj);
void SetTimeScale(std::string_view key, float timeScale);
void SetTimeScale(const Core::Object& obj, float timeScale);

/// The frame time times the channel's scale times the global one; so the global channel counts twice.
float GetDeltaTime(std::string_view key);
float GetDeltaTime(const Core::Object& obj);
float GetDeltaTimeWithoutGlobal(std::string_view key);
float GetDeltaTimeWithoutGlobal(const Core::Object& obj);

}  // namespace TimeShare

/// A behaviour whose time runs on a TimeShare channel.
class TimeShareBehaviour : public Engine::Behaviour {
public:
    float DeltaTime() const;
    float DeltaTimeWithoutGlobal() const;
    float TimeScale() const;
    void SetTimeScale(float timeScale);

    static void Describe(Core::TypeBuilder<TimeShareBehaviour>& type);

    std::string Key{TimeShare::DefaultKey};
    bool SingleMode = false;  ///< Use the channel of this component as an object, not the one named Key.

private:
    std::string_view Channel() const;
};

}  // namespace Tarn::Timers
