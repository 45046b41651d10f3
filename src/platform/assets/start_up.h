#pragma once

namespace Engine {

/// Work for each loop to do once, right after its first scene has loaded. Defining one as a static object registers it:
///
///     const StartUp kWarmCache(WarmCache);
class StartUp {
public:
    explicit StartUp(void (*work)());

    /// For the scene loader. An exception from one is logged, and the others still run.
    static void RunAll();
};

}  // namespace Engine
