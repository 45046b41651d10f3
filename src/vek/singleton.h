#pragma once

namespace Vek {

/// One plain object per class: `class Scores : public Singleton<Scores>`. A T made directly is just another object.
/// Main thread only.
template <class T>
class Singleton {
public:
    /// Made on first use and never destroyed, so that other statics may still use it while the process exits.
    static T& Instance() {
        if (!instance_) instance_ = new T;
        return *instance_;
    }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace Vek
