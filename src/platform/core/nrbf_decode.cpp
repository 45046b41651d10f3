/*
 * Parses an MS-NRBF stream into a Document of records by id, without creating any object of the
 * classes it names. Input takes basic fields off the front of the bytes, and Decoder reads record
 * after record with it, recursing where an object stands inside a slot of another. Libraries and
 * class layouts must come before the records that use them. References to objects may point
 * forward, so Run checks them only after the end record.
 */
#include <algorithm>
#include <bit>

#include <fmt/core.h>

#include "platform/core/date_time.h"
#include "platform/core/decimal.h"
#include "platform/core/nrbf_document.h"
#include "platform/core/text.h"

namespace Core::Nrbf {
namespace {

/// Runs of nulls are the only slots that cost no bytes, so they have a limit of their own.
constexpr std::size_t kMaxNullsInRuns = 1 << 16;

void Require(bool condition, const char* problem) {
    if (!condition) throw SerializationError(problem);
}

/// The unread bytes, taken as the format's basic fields.
class Input {
public:
    explicit Input(ByteView bytes) : rest_(AsText(bytes)) {}

    template <class T>
    T Read() {
        // The size of T sets how many bytes are taken, for enumerations too. Whether the value is
        // a known enumerator is left to the caller.
        return static_cast<T>(Bits(sizeof(T)));
    }

    std::size_t Count() {
        const auto count = Read<std::int32_t>();
        // Without this check, a negative number would turn into a huge std::size_t.
        Require(count >= 0, "The stream holds a negative length");
        return count;
    }

    std::string String() {
        constexpr int kMaxShift = 28;
        std::uint64_t length = 0;
        for (int shift = 0; shift <= kMaxShift; shift += 7) {
            const std::uint64_t part = Bits(1);
            // The length comes in groups of seven bits, lowest first, and a set top bit says that
            // another byte follows. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300. Five
            // bytes are the most, and 64 bits hold them without overflow.
            length |= (part & 0x7F) << shift;
            if (part < 0x80) return std::string(Take(length));
        }
        throw SerializationError("The stream holds a malformed text length");
    }

    Value ReadPrimitive(Primitive primitive) {
        // ListOf throws for an unknown code, so none gets as far as the switch. This matters for
        // typed primitives, whose code comes straight from the stream.
        const Type& type = *ListOf(primitive).ElementType();
        switch (primitive) {
            case Primitive::Char: return Character();
            case Primitive::Decimal: return Decimal::Parse(String());
            case Primitive::Single: return std::bit_cast<float>(Read<std::uint32_t>());
            case Primitive::Double: return std::bit_cast<double>(Read<std::uint64_t>());
            case Primitive::DateTime: return Time();
            // Bits fills up with zeros, so a two-byte -1 reaches FromInteger as 65535.
            default: return type.FromInteger(static_cast<std::int64_t>(Bits(type.Size())));
        }
    }

private:
    std::string_view Take(std::uint64_t size) {
        // Compared as 64 bits before anything is taken, so a false length fails before memory is
        // allocated for it. The view returned points into the caller's bytes.
        Require(size <= rest_.size(), "The stream ends too early");
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    std::uint64_t Bits(std::size_t size) {
        // The lowest byte comes first in the stream, so the loop starts from the last one: 34 12
        // becomes 0x12 and then 0x1234.
        const ByteView bytes = AsBytes(Take(size));
        std::uint64_t bits = 0;
        while (size-- > 0) bits = bits << 8 | bytes[size];
        return bits;
    }

    char16_t Character() {
        Require(!rest_.empty(), "The stream ends too early");
        const char32_t codePoint = Text::TakeCodePoint(rest_);
        Require(codePoint <= UINT16_MAX, "A character does not fit 16 bits");
        return static_cast<char16_t>(codePoint);
    }

    DateTime Time() {
        const auto bits = Read<std::uint64_t>();
        // The bits from kTimeKindShift upwards hold the kind and the remainder below holds the
        // time. A kind beyond Local is read as Local.
        const auto kind = std::min(static_cast<TimeKind>(bits >> kTimeKindShift), TimeKind::Local);
        return DateTime(static_cast<std::int64_t>(bits % (std::uint64_t{1} << kTimeKindShift)), kind);
    }

    std::string_view rest_;
};

class Decoder {
public:
    explicit Decoder(ByteView bytes) : input_(bytes) {}

    Document Run() {
        Require(input_.Read<RecordTag>() == RecordTag::Header, "The bytes are not an MS-NRBF stream");
        document_.root = input_.Read<std::int32_t>();
        input_.Read<std::int32_t>();  // The id of the headers, which only remote calls have.
        Require(input_.Read<std::int32_t>() == kMajorVersion && input_.Read<std::int32_t>() == kMinorVersion,
                "The stream is of an unknown version");
        // A null or a reference has no place at this level, and ReadObject refuses it. Bytes after
        // the end record are not looked at.
        for (RecordTag tag = NextTag(); tag != RecordTag::End; tag = NextTag()) ReadObject(tag);

        Require(document_.records.contains(document_.root), "The stream lacks its root object");
        // Builder fetches records with `at` and relies on this: every reference other than 0 has
        // its record.
        for (const auto& [id, record] : document_.records) {
            for (const Slot& slot : record.slots) RequireTarget(slot.reference);
        }
        return std::move(document_);
    }

private:
    void RequireTarget(std::int32_t reference) const {
        Require(reference == 0 || document_.records.contains(reference),
                "The stream refers to an object that it lacks");
    }

    /// The tag of the next record, taking in the library records that may stand before any other.
    RecordTag NextTag() {
        while (true) {
            const auto tag = input_.Read<RecordTag>();
            if (tag != RecordTag::Library) return tag;
            const auto id = input_.Read<std::int32_t>();
            // A repeated id replaces the name for later classes, while layouts already read keep
            // the string they share.
            libraries_[id] = std::make_shared<const std::string>(input_.String());
        }
    }

    std::shared_ptr<const std::string> ReadLibraryId() {
        const auto found = libraries_.find(input_.Read<std::int32_t>());
        Require(found != libraries_.end(), "The stream refers to a library that it lacks");
        return found->second;
    }

    std::int32_t ReadObject(RecordTag tag) {
        const Nesting nesting(depth_);
        const auto id = input_.Read<std::int32_t>();
        // Entered before its contents are read, so an object nested inside cannot take the same
        // id.
        const auto [entry, added] = document_.records.try_emplace(id);
        Require(id != 0 && added, "The stream holds an object without an id of its own");
        Record& record = entry->second;
        switch (tag) {
            case RecordTag::String:
                record.kind = Record::Kind::String;
                record.text = input_.String();
                break;
            case RecordTag::Class:
            case RecordTag::SystemClass:
            case RecordTag::ClassWithId:
                // Set before the slots are read, so an object nested in a member can already reuse
                // this layout by id, as the nodes of a linked list do.
                record.layout = tag == RecordTag::ClassWithId ? ReadLayoutId() : ReadLayout(tag);
                ReadSlots(record, record.layout->memberNames.size());
                break;
            case RecordTag::Array:
            case RecordTag::PrimitiveArray:
            case RecordTag::ObjectArray:
            case RecordTag::StringArray: ReadArray(tag, record); break;
            default: throw SerializationError(fmt::format("Unexpected record of type {}", static_cast<int>(tag)));
        }
        return id;
    }

    std::shared_ptr<const Layout> ReadLayoutId() {
        const auto found = document_.records.find(input_.Read<std::int32_t>());
        // The layout is still null while its own record is being read, so a class that names
        // itself as its description is refused here.
        Require(found != document_.records.end() && found->second.kind == Record::Kind::Class && found->second.layout,
                "The stream refers to a class that it has not described");
        return found->second.layout;
    }

    std::shared_ptr<const Layout> ReadLayout(RecordTag tag) {
        Layout layout{.typeName = input_.String()};
        const std::size_t count = input_.Count();
        while (layout.memberNames.size() < count) layout.memberNames.push_back(input_.String());
        std::vector<SlotTag> declared;
        while (declared.size() < count) declared.push_back(input_.Read<SlotTag>());
        // The stream holds all names, then all tags, then the details of each tag, hence the
        // separate loops. Only the primitive code is kept, but the other details must be read as
        // well to reach what follows them.
        for (const SlotTag each : declared) layout.primitives.push_back(ReadDeclaration(each).primitives.front());
        // The library id comes last, and only for this tag. A system class keeps a null module,
        // which Resolve treats as an empty name.
        if (tag == RecordTag::Class) layout.module = ReadLibraryId();
        return std::make_shared<const Layout>(std::move(layout));
    }

    /// Reads the details that follow a slot's tag. The type name is left empty where any object may stand.
    Layout ReadDeclaration(SlotTag tag) {
        Layout layout{.primitives = {Primitive::None}};
        switch (tag) {
            case SlotTag::Primitive:
                layout.primitives = {input_.Read<Primitive>()};
                ListOf(layout.primitives.front());  // Refuses an unknown code.
                break;
            case SlotTag::PrimitiveArray: layout.typeName = ListOf(input_.Read<Primitive>()).FullName(); break;
            case SlotTag::String: layout.typeName = TypeOf<std::string>().FullName(); break;
            case SlotTag::SystemClass:
            case SlotTag::Class:
                layout.typeName = input_.String();
                if (tag == SlotTag::Class) layout.module = ReadLibraryId();
                break;
            case SlotTag::Object:
            case SlotTag::ObjectArray:
            case SlotTag::StringArray: break;
            default: throw SerializationError("The stream declares a member in an unknown way");
        }
        return layout;
    }

    void ReadArray(RecordTag tag, Record& record) {
        if (tag == RecordTag::Array) {
            // The left side of && is evaluated first, which matches the order in the stream: the
            // shape, then the number of dimensions.
            Require(input_.Read<ArrayShape>() <= ArrayShape::Jagged && input_.Count() == 1,
                    "Only arrays of one dimension that start at 0 can be read");
        }
        const std::size_t length = input_.Count();
        // Only the general array spells out its element tag; the others imply it. For a primitive
        // array, ReadDeclaration then reads the code that follows the length.
        const SlotTag element = tag == RecordTag::Array            ? input_.Read<SlotTag>()
                                : tag == RecordTag::PrimitiveArray ? SlotTag::Primitive
                                : tag == RecordTag::StringArray    ? SlotTag::String
                                                                   : SlotTag::Object;
        record.kind = Record::Kind::Array;
        record.layout = std::make_shared<const Layout>(ReadDeclaration(element));
        ReadSlots(record, length);
    }

    /// The slots grow as they are read, so a false count runs into the end of the stream instead of into memory.
    void ReadSlots(Record& record, std::size_t count) {
        std::vector<Slot>& slots = record.slots;
        while (slots.size() < count) {
            // An array has one entry that serves all its slots, a class one for each member. The
            // next member to read is the one at index slots.size().
            const Primitive declared = record.layout->primitives[record.kind == Record::Kind::Array ? 0 : slots.size()];
            if (declared == Primitive::None) {
                // One call may fill several slots through a run of nulls, so the loop goes by the
                // size reached and not by a count of calls.
                ReadTaggedSlots(slots, count);
            } else {
                slots.push_back({input_.ReadPrimitive(declared)});
            }
        }
    }

    void ReadTaggedSlots(std::vector<Slot>& slots, std::size_t count) {
        switch (const RecordTag tag = NextTag()) {
            case RecordTag::Null: slots.emplace_back(); break;
            case RecordTag::TypedPrimitive: slots.push_back({input_.ReadPrimitive(input_.Read<Primitive>())}); break;
            case RecordTag::Reference: slots.push_back({.reference = input_.Read<std::int32_t>()}); break;
            case RecordTag::FewNulls:
            case RecordTag::ManyNulls: {
                const std::size_t run = tag == RecordTag::FewNulls ? input_.Read<std::uint8_t>() : input_.Count();
                nullsInRuns_ += run;
                // The caller's loop ensures that slots.size() is below count, so the subtraction
                // cannot wrap. With 5 slots wanted and 2 filled, a run of 3 fits and one of 4 is
                // refused. The second limit, 65536, applies to the whole stream.
                Require(run <= count - slots.size() && nullsInRuns_ <= kMaxNullsInRuns,
                        "The stream holds too many nulls");
                slots.resize(slots.size() + run);
                break;
            }
            // The nested object becomes a record of its own and the slot keeps just its id,
            // exactly as if the stream had held a reference.
            default: slots.push_back({.reference = ReadObject(tag)});
        }
    }

    Input input_;
    Document document_;
    std::map<std::int32_t, std::shared_ptr<const std::string>> libraries_;
    std::size_t nullsInRuns_ = 0;
    int depth_ = 0;
};

}  // namespace

Document Decode(ByteView bytes) {
    return Decoder(bytes).Run();
}

}  // namespace Core::Nrbf
