#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"
#include "platform/core/ordered_map.h"
#include "platform/core/reflection.h"

namespace Core {

/// The named values that a CustomSerializable stores, in order. `Add` refuses a name twice, and `at` a missing one.
using EntrySet = OrderedMap<std::string, Value>;

/// For a serialisable class that chooses its stored entries itself. The class either derives from Object or names this
/// interface in its description with `Implements`.
class CustomSerializable {
public:
    virtual ~CustomSerializable() = default;

    virtual void WriteEntries(EntrySet& entries) = 0;

    /// Called once, on an object fresh from its default constructor. The objects in the entries are complete, except
    /// those that lead back to this one.
    virtual void ReadEntries(const EntrySet& entries) = 0;

    static void Describe(TypeBuilder<CustomSerializable>& type);
};

/// Object graphs as MS-NRBF streams.
///
/// A graph may hold the built-in types of Convert, enumerations, lists, maps, and classes that are marked Serializable
/// or derive from one that is; nothing else is ever written or created. A class stores its entry set if it is a
/// CustomSerializable, else every instance member that can be read and written and is not Transient. A stored member
/// that the class no longer has is skipped; one that was not stored keeps its initial value.
///
/// What several shared_ptrs or Refs point to is stored once, so sharing and cycles survive. A rebuilt object lives on
/// only if the result owns it: a Ref alone does not keep it.
namespace Nrbf {

struct Document;

/// How deeply objects may nest, in writing as in reading.
inline constexpr int kMaxDepth = 400;

/// The state of a graph at one moment. It shares nothing with the graph, so any thread may encode it later.
class Snapshot {
public:
    /// Throws ArgumentNullError for a null root, and SerializationError for a graph that cannot be stored.
    explicit Snapshot(const Value& root);

    Bytes Encode() const;

private:
    std::shared_ptr<const Document> document_;
};

Bytes Serialize(const Value& root);

/// Chooses the type for the names that a stream recorded, or returns null to have them looked up as they are.
using Binder = std::function<const Type*(std::string_view module, std::string_view typeName)>;

/// Rebuilds the root object. Every failure is a SerializationError. The bytes need not be trusted: memory is taken for
/// what they hold, never for what they claim.
Value Deserialize(ByteView bytes, const Binder& binder = {});

}  // namespace Nrbf
}  // namespace Core
