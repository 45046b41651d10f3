#pragma once

// The records of a stream, between its bytes and the objects they stand for. Private to the serialiser.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/core/reflection.h"

namespace Core::Nrbf {

enum class RecordTag : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClass = 4,
    Class = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// How a member or an array's element is declared.
enum class SlotTag : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class ArrayShape : std::uint8_t { Single, Jagged };

enum class Primitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

/// A stored date-time has its kind in the bits from here up, and its ticks below.
inline constexpr int kTimeKindShift = 62;

/// The primitive that stores values of `type`, or None.
Primitive PrimitiveOf(const Type& type);

/// The type of a list of that primitive; its element type is the primitive's own. Throws for an unknown code.
const Type& ListOf(Primitive primitive);

/// A member or an element: a primitive, a reference to a record, or null when it is neither.
struct Slot {
    Value primitive;
    std::int32_t reference = 0;
};

/// What records of one class share. For an array it describes the elements.
struct Layout {
    std::string typeName;
    std::shared_ptr<const std::string> module;  ///< Null for a type of the writer's own runtime.
    std::vector<std::string> memberNames;
    std::vector<Primitive> primitives;  ///< For each member, or once for an array: None unless stored without a tag.
};

struct Record {
    enum class Kind { Class, Array, String };

    Kind kind = Kind::Class;
    std::shared_ptr<const Layout> layout;
    std::vector<Slot> slots;
    std::string text;
};

struct Document {
    std::int32_t root = 0;
    std::map<std::int32_t, Record> records;
};

Bytes Encode(const Document& document);

/// Every reference in the result leads to a record.
Document Decode(ByteView bytes);

/// Counts a level of nesting while it lives. Throws SerializationError past kMaxDepth.
class Nesting {
public:
    explicit Nesting(int& depth);
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& depth_;
};

}  // namespace Core::Nrbf
