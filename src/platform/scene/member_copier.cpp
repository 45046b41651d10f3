/*
 * Copies the described members of original scene items into their clones, once the caller has
 * paired the two. Pairing must be complete before CopyComponents runs, since a reference is
 * redirected only if its target is already in the table. Each value takes one of three ways: plain
 * data is assigned, references to items go through the pair table, and containers and objects are
 * rebuilt recursively. Caches kept per type remember which members count and which types need no
 * rebuilding.
 */
#include "platform/scene/member_copier.h"

#include <algorithm>

#include "platform/scene/asset.h"
#include "platform/scene/bound_event.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

using Core::DataMember;
using Core::Type;
using Core::TypeKind;
using Core::Value;

const std::vector<const DataMember*>& CopiedMembers(const Type& type) {
    static std::unordered_map<const Type*, std::vector<const DataMember*>> cache;
    auto [entry, added] = cache.try_emplace(&type);
    if (added) {
        std::ranges::copy_if(type.DataMembers(), std::back_inserter(entry->second), [](const DataMember* member) {
            return !member->IsStatic() && member->CanRead() && member->CanWrite() && !member->Marker<Core::Transient>();
        });
    }
    return entry->second;
}

/// Whether plain assignment makes a good copy: nothing in it points anywhere.
bool IsSelfContained(const Type& type) {
    // This leans on the order of TypeKind: whatever is listed before Class counts as plain data.
    if (type.Kind() < TypeKind::Class) return true;
    static std::unordered_map<const Type*, bool> cache;
    auto [entry, added] = cache.try_emplace(&type, false);  // A type that holds itself meets this answer.
    // The recursion below may add entries, but an unordered_map keeps its elements in place when
    // it rehashes, so this reference stays valid.
    bool& answer = entry->second;
    if (!added) return answer;

    switch (type.Kind()) {
        case TypeKind::Class:
            return answer = std::ranges::all_of(CopiedMembers(type), [](const DataMember* member) {
                       return IsSelfContained(member->ValueType());
                   });
        case TypeKind::Map: return answer = IsSelfContained(*type.KeyType()) && IsSelfContained(*type.ElementType());
        case TypeKind::List:
        case TypeKind::Optional: return answer = IsSelfContained(*type.ElementType());
        default: return false;
    }
}

}  // namespace

void MemberCopier::Pair(const SceneItem& original, SceneItem& copy) {
    counterparts_.emplace(&original, &copy);
    // A scene object is its own owner, so only components pass; objects are paired for the sake of
    // references alone.
    if (&original != &original.Owner()) components_.emplace_back(&original, &copy);
}

void MemberCopier::CopyComponents() {
    for (auto [original, copy] : components_) {
        const Type& type = original->GetType();
        // The cast to void* yields the start of the complete object, which is what GetType
        // describes; the SceneItem base may lie elsewhere in it.
        CopyMembers(type, {&type, dynamic_cast<void*>(const_cast<SceneItem*>(original))},
                    {&type, dynamic_cast<void*>(copy)});
    }
}

void MemberCopier::CopyMembers(const Type& type, Core::Instance from, Core::Instance to) {
    for (const DataMember* member : CopiedMembers(type)) member->Set(to, Copy(member->Get(from), member->ValueType()));
}

Value MemberCopier::Copy(const Value& value, const Type& declared) {
    if (value.IsNull() || IsSelfContained(declared)) return value;
    if (value.IsHandle()) {
        const auto found = counterparts_.find(value.TryGet<SceneItem>());
        // A target outside the pairs is kept, so original and copy then refer to the same item.
        return found == counterparts_.end() ? value : Value(found->second);
    }

    const Type& type = *value.GetType();
    if (type.Kind() == TypeKind::Class) return CopyObject(value, declared.Kind() == TypeKind::Shared);
    if (type.Kind() != TypeKind::List && type.Kind() != TypeKind::Map) return value;
    Value container = type.Create();
    for (const auto& [key, item] : type.Entries(value)) {
        type.Insert(container, type.KeyType() ? Copy(key, *type.KeyType()) : key, Copy(item, *type.ElementType()));
    }
    return container;
}

Value MemberCopier::CopyObject(const Value& value, bool shared) {
    const Type& type = *value.GetType();
    if (value.Is<Asset>() || !type.CanCreate()) return value;
    if (auto found = sharedCopies_.find(value.Address()); shared && found != sharedCopies_.end()) return found->second;

    // Starting from a copy keeps what is not described; an event starts afresh, without the handlers of the original.
    Value copy = type.CanCopy() && !value.Is<BoundEventBase>() ? type.Copy(value) : type.Create();
    // Entered before the members are copied, so that an object which leads back to itself finds
    // this entry instead of recursing without end.
    if (shared) sharedCopies_.emplace(value.Address(), copy);
    CopyMembers(type, value, copy);
    return copy;
}

}  // namespace Engine
