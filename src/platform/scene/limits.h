#pragma once

#include <cstddef>

/// The engine's fixed bounds on what hooks and scenes may build, beside the two that project.yaml sets
/// (ProjectSettings::mostObjects and mostComponents). Each turns a runaway through the engine into an error from the
/// call that would go past it, as a recursion limit does, instead of a crash. docs/architecture.md lists them all.
namespace Engine::Limits {

/// How deep creations may nest: an object whose creation hook (OnLoaded, OnCreate, the first OnActivate) runs inside
/// the creation hook of another, or of the same object, is a level deeper. A clone, Create or AddComponent asked for
/// this deep is refused. Each level is a few dozen frames of the stack; the shipped game nests 3 deep.
inline constexpr std::size_t kDeepestCreation = 8;

/// How deep hooks of any kind may run inside one another, such as an OnDeactivate that switches its object back on
/// and an OnActivate that switches it off. A hook that would run deeper does not run, and says so in the log.
inline constexpr std::size_t kDeepestHooks = 64;

/// How many objects deep a tree may be, its root included. A parent set, a Create, a clone or a load that would
/// make one deeper is refused, so that the walks over a tree never run out of stack. Shipped trees are under 20 deep.
inline constexpr std::size_t kDeepestTree = 1000;

}  // namespace Engine::Limits
