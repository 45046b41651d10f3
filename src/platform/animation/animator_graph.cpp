/*
 * Turns the names in a loaded graph into indices and its condition texts into comparisons, so an
 * Animator parses nothing while it tests transitions. OnLoaded fills `parameters_` first, because
 * ParseCondition looks its names up there, and then resolves the transitions. A name or condition
 * that cannot be resolved throws FormatError.
 */
#include "platform/animation/animator_graph.h"

#include <fmt/core.h>

#include "platform/core/number.h"
#include "platform/core/text.h"

namespace Engine {

void Describe(Core::TypeBuilder<ParameterKind>& type) {
    using enum ParameterKind;
    type.Name("Engine.ParameterKind");
    type.Enumerators({{"Bool", Bool}, {"Int", Int}, {"Float", Float}, {"Trigger", Trigger}});
}

void AnimatorTransition::Describe(Core::TypeBuilder<AnimatorTransition>& type) {
    type.Name("Engine.AnimatorTransition");
    // `target` and `conditions` are not described as fields, since OnLoaded derives them from `to`
    // and `when`.
    type.Field("to", &AnimatorTransition::to).Field("when", &AnimatorTransition::when);
    type.Field("after", &AnimatorTransition::after).Field("fade", &AnimatorTransition::fade);
}

void AnimatorState::Describe(Core::TypeBuilder<AnimatorState>& type) {
    type.Name("Engine.AnimatorState");
    type.Field("name", &AnimatorState::name).Field("clip", &AnimatorState::clip).Field("speed", &AnimatorState::speed);
    type.Field("transitions", &AnimatorState::transitions);
}

void AnimatorGraph::OnLoaded() {
    // An Animator enters state 0 without looking, so a graph without states has to be refused
    // here.
    if (states.empty()) throw Core::FormatError("An animator graph needs at least one state");
    // Cleared, as the conditions are in Resolve, so that a second call does not add everything
    // twice.
    parameters_.clear();
    // The map runs in order of name, which fixes the indices: of "Speed" and "Jump", "Jump"
    // becomes 0 and "Speed" 1.
    for (const auto& [name, kind] : parameters) parameters_.push_back({ParameterKey(name), kind});
    for (AnimatorTransition& transition : anyState) Resolve(transition);
    for (AnimatorState& state : states) {
        for (AnimatorTransition& transition : state.transitions) Resolve(transition);
    }
}

void AnimatorGraph::Resolve(AnimatorTransition& transition) const {
    const std::optional<std::size_t> target = FindState(transition.to);
    if (!target) throw Core::FormatError(fmt::format("A transition leads to the unknown state \"{}\"", transition.to));
    // An index into `states`, so adding, removing or reordering states afterwards calls for
    // another OnLoaded.
    transition.target = *target;
    transition.conditions.clear();
    for (const std::string& text : transition.when) transition.conditions.push_back(ParseCondition(text));
}

AnimatorTransition::Condition AnimatorGraph::ParseCondition(const std::string& text) const {
    // The words have to be separated by spaces: "Speed>1" is a single word and would be refused as
    // an unknown parameter.
    std::vector<std::string> words = Core::Text::Split(text, ' ');
    // Brings the short forms to three words: "Running" becomes "Running != 0" and "not Running"
    // becomes "Running == 0".
    if (words.size() == 1) words = {words[0], "!=", "0"};
    if (words.size() == 2 && words[0] == "not") words = {words[1], "==", "0"};

    const auto refuse = [&text](std::string_view why) {
        return Core::FormatError(fmt::format("The condition \"{}\" {}", text, why));
    };
    if (words.size() != 3) throw refuse("is none of \"Name\", \"not Name\" and \"Name > 1\"");
    const std::optional<std::size_t> parameter = FindParameter(ParameterKey(words[0]));
    if (!parameter) throw refuse("names no parameter of the graph");
    const std::optional<double> number = Core::Number::TryParse<double>(words[2]);
    if (!number) throw refuse("does not end in a number");

    const std::string& sign = words[1];
    AnimatorTransition::Condition condition{*parameter, *number};
    // SetFloat stores a float widened to double. The operand is rounded the same way, or "Speed ==
    // 0.1" would not hold for a value of 0.1F.
    if (parameters_[*parameter].kind == ParameterKind::Float) condition.operand = static_cast<float>(*number);
    // The flags say which outcomes of comparing value and operand count: "Speed >= 1" sets
    // `ifEqual` and `ifAbove`, so 1 and 2 hold while 0.5 does not.
    condition.ifBelow = sign == "<" || sign == "<=" || sign == "!=";
    condition.ifEqual = sign == "==" || sign == "<=" || sign == ">=";
    condition.ifAbove = sign == ">" || sign == ">=" || sign == "!=";
    // An unknown sign matches none of the lists above, which leaves all three flags false.
    if (!condition.ifBelow && !condition.ifEqual && !condition.ifAbove) throw refuse("has an unknown comparison");
    return condition;
}

std::optional<std::size_t> AnimatorGraph::FindParameter(ParameterKey key) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].key == key) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> AnimatorGraph::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        // Of several states with the same name, the first is found.
        if (states[i].name == name) return i;
    }
    return std::nullopt;
}

void AnimatorGraph::Describe(Core::TypeBuilder<AnimatorGraph>& type) {
    type.Name("Engine.AnimatorGraph").Base<Asset>();
    type.Field("parameters", &AnimatorGraph::parameters).Field("states", &AnimatorGraph::states);
    type.Field("anyState", &AnimatorGraph::anyState);
}
REGISTER_TYPE(AnimatorGraph);

}  // namespace Engine
