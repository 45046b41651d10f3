#pragma once

#include <memory>
#include <vector>

#include "platform/physics/proxy.h"

namespace Engine::Physics {

/// Finds proxies by their reach, in logarithmic time.
class ExtentTree {
public:
    ExtentTree();
    ~ExtentTree();

    /// Gives it a new reach, and adds it if it is not in the tree yet.
    void Put(Proxy& proxy, const Extent& reach);
    void Remove(Proxy& proxy);

    /// Replaces the content of `found` with those whose reach meets `extent`.
    void Find(const Extent& extent, std::vector<Proxy*>& found) const;

    /// Builds the tree anew if it has grown much: one filled row by row is lopsided.
    void Balance();

private:
    struct Nodes;

    std::unique_ptr<Nodes> nodes_;
    int additions_ = 0;
};

}  // namespace Engine::Physics
