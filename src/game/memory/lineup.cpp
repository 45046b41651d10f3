/*
 * Turns the settings into two role templates and a list of rivals, with one entry for each item of
 * "AIs". Nothing is spawned here; the controller clones the templates later.
 */
#include "game/memory/lineup.h"

#include <limits>

#include <fmt/core.h>

#include "platform/assets/resources.h"

namespace Games::MemoryChallenge {
namespace {

template <class Role>
Engine::Ref<Role> LoadRole(const Core::JsonValue& settings, const std::string& key) {
    const std::string path = settings[key].AsString();
    const auto root = Engine::Resources::LoadTemplate(path);
    // A template that does not load and one without the component both end in the error below.
    if (const auto role = root ? root->GetComponent<Role>() : nullptr) return role;
    throw Core::FormatError(fmt::format("{} names \"{}\", which is not a template with the component {}", key, path,
                                        Core::TypeOf<Role>().Name()));
}

// Converting a double beyond float's range is undefined, so 1e300 becomes the largest float. Rates
// are not limited to 0 to 1: a 5 stays 5 and beats every draw.
float ReadRate(const Core::JsonValue& rate) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(Engine::Clamp(rate.AsDouble(), -kLargest, kLargest));
}

}  // namespace

Lineup Lineup::Read(const Core::JsonValue& settings) {
    Lineup lineup{LoadRole<PlayerController>(settings, "PlayerPrefab"), LoadRole<AIController>(settings, "AIPrefab")};
    for (const Core::JsonValue& entry : settings["AIs"].Items()) {
        lineup.rivals.push_back(
            {entry["Patrol"].AsBool(), ReadRate(entry["CorrectRate"]), ReadRate(entry["ChooseAgainRate"])});
    }
    return lineup;
}

}  // namespace Games::MemoryChallenge
