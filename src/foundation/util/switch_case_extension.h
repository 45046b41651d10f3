#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

/// A switch as a chain of calls: each matching case runs one shared action with an argument of its own.
///
///     auto sc = Switch<std::string>(rank, Announce);
///     sc = Case(sc, 1, "Winner");
///     sc = Case(sc, IsTopTen, "Well done");
///     Default(sc, "Try again");
namespace Tarn::Util::SwitchCaseExtension {

template <class TCase, class TOther>
class SwithCase {
public:
    SwithCase(TCase value, std::function<void(TOther)> action) : value_(std::move(value)), action_(std::move(action)) {}

    const TCase& Value() const { return value_; }
    const std::function<void(TOther)>& Action() const { return action_; }

private:
    TCase value_;
    std::function<void(TOther)> action_;
};

/// Empty once a breaking case has closed the chain.
template <class TCase, class TOther>
using Chain = std::optional<SwithCase<TCase, TOther>>;

template <class TOther, class TCase, class Action>
Chain<TCase, TOther> Switch(TCase value, Action action) {
    return SwithCase<TCase, TOther>(std::move(value), std::move(action));
}

/// Switches on what `selector` makes of the input.
template <class TOther, class TInput, class Selector, class Action>
auto Switch(const TInput& input, Selector selector, Action action) {
    return Switch<TOther>(std::invoke(selector, input), std::move(action));
}

/// Runs the action if the chain is open and `predict` holds for its value; then `bBreak` closes the chain.
template <class TCase, class TOther, std::predicate<const TCase&> Predicate>
Chain<TCase, TOther> Case(Chain<TCase, TOther> sc, Predicate predict, std::type_identity_t<TOther> other,
                          bool bBreak = true) {
    if (!sc || !predict(sc->Value())) return sc;
    sc->Action()(std::forward<TOther>(other));
    if (bBreak) sc.reset();
    return sc;
}

/// The case that the value equals `option`.
template <class TCase, class TOther>
Chain<TCase, TOther> Case(Chain<TCase, TOther> sc, const std::type_identity_t<TCase>& option,
                          std::type_identity_t<TOther> other, bool bBreak = true) {
    const auto equalsOption = [&](const TCase& value) { return value == option; };
    return Case(std::move(sc), equalsOption, std::forward<TOther>(other), bBreak);
}

/// Runs the action unless the chain is closed.
template <class TCase, class TOther>
void Default(const Chain<TCase, TOther>& sc, std::type_identity_t<TOther> other) {
    if (sc) sc->Action()(std::forward<TOther>(other));
}

}  // namespace Tarn::Util::SwitchCaseExtension
