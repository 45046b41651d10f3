/*
 * Ties primitive codes to run-time types through one table, which PrimitiveOf searches by element
 * type and ListOf by code, and keeps the count that limits how deep objects may nest.
 */
#include "platform/core/nrbf_document.h"

#include <fmt/core.h>

#include "platform/core/date_time.h"
#include "platform/core/decimal.h"
#include "platform/core/nrbf.h"

namespace Core::Nrbf {
namespace {

template <class T>
constexpr LazyType kListOf = &TypeOf<std::vector<T>>;

// The order matters: Int64 and TimeSpan share an element type and PrimitiveOf takes the first
// match, so with TimeSpan ahead of Int64 a 64-bit integer would be tagged as a time span.
constexpr std::pair<Primitive, LazyType> kPrimitives[] = {
    {Primitive::Boolean, kListOf<bool>},          {Primitive::Byte, kListOf<std::uint8_t>},
    {Primitive::Char, kListOf<char16_t>},         {Primitive::Decimal, kListOf<Decimal>},
    {Primitive::Double, kListOf<double>},         {Primitive::Int16, kListOf<std::int16_t>},
    {Primitive::Int32, kListOf<std::int32_t>},    {Primitive::Int64, kListOf<std::int64_t>},
    {Primitive::SByte, kListOf<std::int8_t>},     {Primitive::Single, kListOf<float>},
    {Primitive::DateTime, kListOf<DateTime>},     {Primitive::UInt16, kListOf<std::uint16_t>},
    {Primitive::UInt32, kListOf<std::uint32_t>},  {Primitive::UInt64, kListOf<std::uint64_t>},
    {Primitive::TimeSpan, kListOf<std::int64_t>},  // Read as its ticks, and never written.
};

}  // namespace

Primitive PrimitiveOf(const Type& type) {
    // By name, which `long` and `long long` share.
    for (const auto& [primitive, list] : kPrimitives) {
        if (list().ElementType()->FullName() == type.FullName()) return primitive;
    }
    return Primitive::None;
}

const Type& ListOf(Primitive primitive) {
    for (const auto& [known, list] : kPrimitives) {
        if (known == primitive) return list();
    }
    throw SerializationError(fmt::format("Unknown primitive type {}", static_cast<int>(primitive)));
}

Nesting::Nesting(int& depth) : depth_(depth) {
    // Checked before the increment: the destructor does not run when a constructor throws, so a
    // level counted by then would stay counted.
    if (depth_ >= kMaxDepth) throw SerializationError(fmt::format("Objects nest more than {} deep", kMaxDepth));
    ++depth_;
}

}  // namespace Core::Nrbf
