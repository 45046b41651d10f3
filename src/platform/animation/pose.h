#pragma once

#include <memory>
#include <vector>

#include "platform/animation/clip.h"

namespace Engine {

/// The channels that a set of clips animates below one object, and their present values.
class Pose {
public:
    /// Looks up the clip's channels, and numbers it after the clips added before. A null clip stands for the rest pose.
    /// A track that cannot be bound is logged and left out.
    void Add(std::shared_ptr<const Clip> clip, Transform& root);
    std::size_t ClipCount() const { return clips_.size(); }

    /// Moves every value by the share `weight` toward what that clip says after `elapsed` seconds. A channel that the
    /// clip leaves alone moves toward its rest.
    void Blend(std::size_t clip, double elapsed, float weight);

    /// Writes the values that a clip drives or that have changed.
    void Write();

    /// Puts every channel back to its rest and forgets the clips.
    void Release();

private:
    struct Slot {
        Channel channel;
        const Clip::Lane* boundFor;
        Vector4 value;
        Vector4 written;
        bool driven = false;
    };
    struct BoundClip {
        std::shared_ptr<const Clip> clip;
        std::vector<const Clip::Lane*> lanes;  ///< By slot; null, or missing at the end, where the clip has none.
    };

    std::size_t SlotFor(const Clip::Lane& lane, Transform& target);

    std::vector<Slot> slots_;
    std::vector<BoundClip> clips_;
};

}  // namespace Engine
