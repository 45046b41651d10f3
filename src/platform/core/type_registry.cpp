/*
 * Keeps one process-wide table of run-time types, found by full name or by C++ class, with a
 * single mutex over all of it. Types::Add enters a type as seen, and Types::Register gives it a
 * module, which is what makes All and InModule list it. A lookup by name that fails goes through
 * the members of the types seen so far, which may bring in more types, and then tries once more.
 */
#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/core/reflection.h"

namespace Core {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<const Type*> seen;
    std::size_t explored = 0;  ///< How many of `seen` have had their members' types described.
    std::map<std::string, const Type*, std::less<>> byName;
    std::unordered_map<std::type_index, const Type*> byClass;
};

// Never destroyed, like the types in it: static destructors may still box values.
Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

/// Describes the type of every member seen so far, so that a stored name such as "List<Game.Row>" can be found.
void ExploreMembers(Registry& registry) {
    // The lock is dropped around ValueType because describing a type can lead back to Types::Add,
    // which takes this same non-recursive mutex. `seen` may grow meanwhile, so the loop goes by
    // index and reads the size again each round; types added on the way are explored too.
    std::unique_lock lock(registry.mutex);
    for (std::size_t next = registry.explored; next < registry.seen.size(); registry.explored = ++next) {
        const Type* type = registry.seen[next];
        lock.unlock();
        for (const DataMember* member : type->DataMembers()) member->ValueType();
        lock.lock();
    }
}

}  // namespace

const Type* Types::Find(std::string_view fullName) {
    Registry& registry = TheRegistry();
    auto lookUp = [&]() -> const Type* {
        std::scoped_lock lock(registry.mutex);
        auto found = registry.byName.find(fullName);
        return found == registry.byName.end() ? nullptr : found->second;
    };
    if (const Type* type = lookUp()) return type;
    ExploreMembers(registry);
    return lookUp();
}

const Type* Types::Find(const std::type_info& info) {
    Registry& registry = TheRegistry();
    std::scoped_lock lock(registry.mutex);
    auto found = registry.byClass.find(info);
    return found == registry.byClass.end() ? nullptr : found->second;
}

std::vector<const Type*> Types::All() {
    Registry& registry = TheRegistry();
    std::scoped_lock lock(registry.mutex);
    std::vector<const Type*> types;
    // The map is ordered, so the types come out sorted by full name.
    for (const auto& [name, type] : registry.byName) {
        if (!type->module_.empty()) types.push_back(type);
    }
    return types;
}

std::vector<const Type*> Types::InModule(std::string_view module) {
    std::vector<const Type*> types = All();
    std::erase_if(types, [&](const Type* type) { return type->Module() != module; });
    return types;
}

bool Types::Register(const Type& type, std::string_view module) {
    Registry& registry = TheRegistry();
    std::scoped_lock lock(registry.mutex);
    const_cast<Type&>(type).module_ = module;
    // Replaces an entry of the same name, whereas Add keeps the one that came first.
    registry.byName.insert_or_assign(type.FullName(), &type);
    return true;
}

void Types::Add(const Type& type, const std::type_info& info) {
    Registry& registry = TheRegistry();
    std::scoped_lock lock(registry.mutex);
    registry.seen.push_back(&type);
    registry.byClass.emplace(info, &type);
    registry.byName.emplace(type.FullName(), &type);
}

namespace {

template <class... T>
bool RegisterBuiltIns() {
    // The fold stops at the first false, so it reaches the last type only because Register returns
    // true.
    return (Types::Register(TypeOf<T>(), "Core") && ...);
}

[[maybe_unused]] const bool kBuiltInsRegistered =
    RegisterBuiltIns<bool, char16_t, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                     std::uint32_t, std::int64_t, std::uint64_t, float, double, std::string, Value>();

}  // namespace
}  // namespace Core
