#pragma once

namespace Games::MemoryChallenge {

/// The phases of a round, in the order in which they come.
enum class RoundStatus { None, Ready, ShowPlatform, ShowTarget, RoundEnd };

enum class PlatformStatus { ShowImg, HideImg, Disappear };

}  // namespace Games::MemoryChallenge
