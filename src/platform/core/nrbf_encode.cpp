/*
 * Turns a Document into the bytes of a stream in one pass, run by the Encoder's constructor: a
 * header, the records in ascending id order, an end mark. The Put functions append to one buffer,
 * from raw bits up to whole records, and Encode then moves that buffer out. Modules get ids above
 * the highest record id, and each is announced just before the first record that needs it.
 */
#include <bit>

#include "platform/core/date_time.h"
#include "platform/core/decimal.h"
#include "platform/core/nrbf_document.h"
#include "platform/core/number.h"
#include "platform/core/text.h"

namespace Core::Nrbf {
namespace {

/// Writes every record at the top level, so that members only ever refer to objects and nothing nests.
class Encoder {
public:
    // The document must hold at least one record, since the highest id is read from the last entry
    // of the ordered map.
    explicit Encoder(const Document& document) : lastId_(document.records.rbegin()->first) {
        constexpr std::int32_t kNoHeaders = -1;
        Put(RecordTag::Header, document.root, kNoHeaders, kMajorVersion, kMinorVersion);
        for (const auto& [id, record] : document.records) {
            switch (record.kind) {
                case Record::Kind::Class: PutClass(id, *record.layout, record.slots); break;
                case Record::Kind::Array: PutArray(id, *record.layout, record.slots); break;
                case Record::Kind::String: Put(RecordTag::String, id, record.text); break;
            }
        }
        Put(RecordTag::End);
    }

    Bytes Take() { return std::move(bytes_); }

private:
    void PutBits(std::uint64_t bits, std::size_t size) {
        for (; size > 0; --size, bits >>= 8) bytes_.push_back(static_cast<std::uint8_t>(bits));
    }

    void PutRaw(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

    void PutOne(const std::string& text) {
        // Seven bits at a time, lowest first, with the high bit set while more follow: 300 gives
        // AC 02. PutBits keeps the low byte alone, so higher bits need no masking.
        auto length = Number::Narrow<std::int32_t>(text.size());
        for (; length >= 0x80; length >>= 7) PutBits(length | 0x80, 1);
        PutBits(length, 1);
        PutRaw(text);
    }

    template <class T>
    void PutOne(T number) {
        // A negative number is sign-extended to 64 bits, then cut to its own width: a 32-bit -1
        // becomes four FF bytes.
        PutBits(static_cast<std::uint64_t>(number), sizeof number);
    }

    /// Integers and tags little-endian in their own width, texts with their length in front.
    template <class... T>
    void Put(const T&... fields) {
        (PutOne(fields), ...);
    }

    void PutPrimitive(const Value& value) {
        switch (PrimitiveOf(*value.GetType())) {
            case Primitive::Char: return PutRaw(Text::ToUtf8(value.As<char16_t>()));
            case Primitive::Decimal: return Put(value.As<Decimal>().ToText());
            // The bit pattern, because PutOne converts by value and would store 1.5 as the integer
            // 1.
            case Primitive::Single: return Put(std::bit_cast<std::uint32_t>(value.As<float>()));
            case Primitive::Double: return Put(std::bit_cast<std::uint64_t>(value.As<double>()));
            case Primitive::DateTime: {
                const auto time = value.As<DateTime>();
                // The shift binds tighter than the or, so a kind of 1 sets bit 62 and leaves the
                // ticks below it as they are.
                return Put(time.Ticks() | static_cast<std::uint64_t>(time.Kind()) << kTimeKindShift);
            }
            default: return PutBits(value.GetType()->ToInteger(value), value.GetType()->Size());
        }
    }

    void PutSlot(const Slot& slot, Primitive declared) {
        // Zero means no reference, so a record cannot be referred to by id 0. A value gets a type
        // tag only where its declaration has not already fixed the type.
        if (slot.reference) return Put(RecordTag::Reference, slot.reference);
        if (slot.primitive.IsNull()) return Put(RecordTag::Null);
        if (declared == Primitive::None) Put(RecordTag::TypedPrimitive, PrimitiveOf(*slot.primitive.GetType()));
        PutPrimitive(slot.primitive);
    }

    /// The id of a module, which is announced here if this is its first use.
    std::int32_t Library(const std::string& module) {
        // The next id is only offered here; lastId_ moves on when the module is new, so a repeated
        // module uses up no id.
        const auto [entry, added] = libraries_.try_emplace(module, lastId_ + 1);
        if (added) Put(RecordTag::Library, ++lastId_, module);
        return entry->second;
    }

    void PutClass(std::int32_t id, const Layout& layout, const std::vector<Slot>& slots) {
        // Fetched before the class record starts, since a first use writes a Library record, which
        // would otherwise land in the middle of this one.
        const std::int32_t library = Library(*layout.module);
        // The count comes from the slots, while names and tags follow the layout, so all three
        // lists must have the same length and order.
        Put(RecordTag::Class, id, layout.typeName, Number::Narrow<std::int32_t>(slots.size()));
        for (const std::string& name : layout.memberNames) Put(name);
        for (const Primitive each : layout.primitives)
            Put(each == Primitive::None ? SlotTag::Object : SlotTag::Primitive);
        // Codes follow for the primitive members alone: an Int32 member and an object member give
        // two slot tags but one code.
        for (const Primitive each : layout.primitives) {
            if (each != Primitive::None) Put(each);
        }
        Put(library);
        for (std::size_t i = 0; i < slots.size(); ++i) PutSlot(slots[i], layout.primitives[i]);
    }

    void PutArray(std::int32_t id, const Layout& layout, const std::vector<Slot>& slots) {
        constexpr std::int32_t kRank = 1;
        // An array's layout has this one entry even when the array is empty.
        const Primitive primitive = layout.primitives.front();
        const auto length = Number::Narrow<std::int32_t>(slots.size());
        if (primitive != Primitive::None) {
            Put(RecordTag::PrimitiveArray, id, length, primitive);
        } else if (layout.typeName == TypeOf<Value>().FullName()) {
            Put(RecordTag::ObjectArray, id, length);
        } else if (layout.typeName == TypeOf<std::string>().FullName()) {
            Put(RecordTag::StringArray, id, length);
        } else {
            // Only this branch reads the module, so the layouts of the other arrays may leave it
            // null.
            const std::int32_t library = Library(*layout.module);
            Put(RecordTag::Array, id, ArrayShape::Single, kRank, length, SlotTag::Class, layout.typeName, library);
        }
        for (const Slot& slot : slots) PutSlot(slot, primitive);
    }

    Bytes bytes_;
    std::map<std::string, std::int32_t> libraries_;
    std::int32_t lastId_;
};

}  // namespace

Bytes Encode(const Document& document) {
    return Encoder(document).Take();
}

}  // namespace Core::Nrbf
