#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace Engine {

/// A trigger is a flag that the transition which it sets off clears again.
enum class ParameterKind { Bool, Int, Float, Trigger };
void Describe(Core::TypeBuilder<ParameterKind>& type);

/// Stands for a parameter of an Animator: a hash of its name, which the compiler works out for a literal.
struct ParameterKey {
    constexpr ParameterKey() = default;
    constexpr ParameterKey(std::string_view name) {
        for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619U;
    }
    constexpr ParameterKey(const char* name) : ParameterKey(std::string_view(name)) {}
    constexpr bool operator==(const ParameterKey&) const = default;

    std::uint32_t hash = 2166136261U;
};

/// A way out of a state, taken as soon as all its conditions hold.
struct AnimatorTransition {
    /// A line of `when`, parsed.
    struct Condition {
        std::size_t parameter = 0;
        double operand = 0;
        bool ifBelow = false;
        bool ifEqual = false;
        bool ifAbove = false;

        bool HoldsFor(double value) const { return value < operand ? ifBelow : value > operand ? ifAbove : ifEqual; }
    };

    std::string to;
    std::vector<std::string> when;  ///< Each is "Name", "not Name", or a comparison such as "Speed > 0.5".
    float after = 0;                ///< How much of the state's clip must have played; 1 is all of it, once.
    float fade = 0.1F;              ///< Seconds.

    // Worked out when the graph is loaded.
    std::size_t target = 0;
    std::vector<Condition> conditions;

    static void Describe(Core::TypeBuilder<AnimatorTransition>& type);
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<Clip> clip;  ///< Without one the state shows the rest pose.
    float speed = 1;
    std::vector<AnimatorTransition> transitions;  ///< The first that applies is taken.

    static void Describe(Core::TypeBuilder<AnimatorState>& type);
};

/// The states of an Animator and the ways between them. Any number of animators share one graph.
class AnimatorGraph : public Asset {
public:
    struct Parameter {
        ParameterKey key;
        ParameterKind kind;
    };

    std::map<std::string, ParameterKind> parameters;
    std::vector<AnimatorState> states;  ///< It starts in the first.

    /// Tried before a state's own. Only one that waits for a trigger can restart the state that is playing.
    std::vector<AnimatorTransition> anyState;

    /// Resolves the names; throws FormatError for one that is unknown. Call it after building a graph in code.
    void OnLoaded() override;

    const std::vector<Parameter>& Parameters() const { return parameters_; }
    std::optional<std::size_t> FindParameter(ParameterKey key) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

    static void Describe(Core::TypeBuilder<AnimatorGraph>& type);

private:
    void Resolve(AnimatorTransition& transition) const;
    AnimatorTransition::Condition ParseCondition(const std::string& text) const;

    std::vector<Parameter> parameters_;
};

}  // namespace Engine
