/*
 * Stores proxies by their reach in Bullet's dynamic box tree. A proxy's `leaf` says whether it is
 * in the tree: Put sets it and Remove clears it. Put also counts insertions, from which Balance
 * decides when to rebuild.
 */
#include "platform/physics/extent_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/bullet_impl.h"
#include "platform/physics/checks.h"

namespace Engine::Physics {
namespace {

constexpr int kFewestAdditionsToBalance = 32;

/// Groups up to this size are paired off by trying every pair.
constexpr int kSmallGroup = 4;

// Stored and sought boxes are both clamped here, so two beyond the bound still meet at it.
btDbvtVolume ToVolume(const Extent& extent) {
    return btDbvtVolume::FromMM(ToBullet(Bounded(extent.min)), ToBullet(Bounded(extent.max)));
}

// Recurses into the first child and loops on to the second, which saves stack depth.
void Collect(const btDbvtNode* node, const btDbvtVolume& volume, std::vector<Proxy*>& found) {
    for (; Intersect(node->volume, volume); node = node->childs[1]) {
        if (node->isleaf()) return found.push_back(static_cast<Proxy*>(node->data));
        Collect(node->childs[0], volume, found);
    }
}

}  // namespace

struct ExtentTree::Nodes : btDbvt {};

ExtentTree::ExtentTree() : nodes_(std::make_unique<Nodes>()) {}
ExtentTree::~ExtentTree() = default;

void ExtentTree::Put(Proxy& proxy, const Extent& reach) {
    proxy.reach = reach;
    btDbvtVolume volume = ToVolume(reach);
    if (proxy.leaf) return nodes_->update(static_cast<btDbvtNode*>(proxy.leaf), volume);
    proxy.leaf = nodes_->insert(volume, &proxy);
    ++additions_;
}

void ExtentTree::Remove(Proxy& proxy) {
    // The proxy must be in the tree.
    nodes_->remove(static_cast<btDbvtNode*>(std::exchange(proxy.leaf, nullptr)));
}

void ExtentTree::Find(const Extent& extent, std::vector<Proxy*>& found) const {
    found.clear();
    if (nodes_->m_root) Collect(nodes_->m_root, ToVolume(extent), found);
}

void ExtentTree::Balance() {
    // With 100 leaves this waits for 50 additions; up to 64 leaves, for 32.
    if (additions_ < std::max(kFewestAdditionsToBalance, nodes_->m_leaves / 2)) return;
    nodes_->optimizeTopDown(kSmallGroup);
    additions_ = 0;
}

}  // namespace Engine::Physics
