/*
 * Turns object graphs into a Document of numbered records and back. When storing, Capturer walks
 * the graph from the root and Snapshot keeps the finished Document for encoding. When loading,
 * Decode yields a Document, and Builder creates objects from its records on demand, starting at
 * the root id and remembering each by its id. Both directions use StoredMembers and
 * RequireSerializable, so they agree on which members and types take part.
 */
#include "platform/core/nrbf.h"

#include <fmt/core.h>

#include "platform/core/nrbf_document.h"

namespace Core {

void CustomSerializable::Describe(TypeBuilder<CustomSerializable>& type) {
    type.Name("Core.CustomSerializable").Interface();
}

namespace Nrbf {
namespace {

/// The one member of an enumeration value, or of a primitive that is the root.
constexpr const char* kNumberMember = "value__";

/// The one member of a map: an array of keys and values in turn.
constexpr const char* kPairsMember = "pairs";

// The marker counts for subclasses too, through the recursion over the bases. Strings and lists
// are not covered here: RecordOf and ObjectOf deal with them before this check is reached.
bool IsSerializable(const Type& type) {
    if (type.Kind() == TypeKind::Enum || type.Kind() == TypeKind::Map) return true;
    if (type.Marker<Serializable>() || PrimitiveOf(type) != Primitive::None) return true;
    return type.Base() && IsSerializable(*type.Base());
}

void RequireSerializable(const Type& type) {
    if (!IsSerializable(type)) throw SerializationError(type.FullName() + " is not marked as serialisable");
}

/// A member hidden by one of a subclass is stored under the name of its own class as well.
OrderedMap<std::string, const DataMember*> StoredMembers(const Type& type) {
    OrderedMap<std::string, const DataMember*> stored;
    for (const DataMember* member : type.DataMembers()) {
        if (member->IsStatic() || !member->CanRead() || !member->CanWrite() || member->Marker<Transient>()) continue;
        // If looking up the name finds another member, this one is hidden. With `speed` in both
        // Base and a class derived from it, the derived one is stored as `speed` and the other as
        // `Base+speed`, so the names stay distinct.
        const bool hidden = type.FindDataMember(member->Name()) != member;
        stored.Add(hidden ? member->DeclaredBy().Name() + "+" + member->Name() : member->Name(), member);
    }
    return stored;
}

/// Turns objects into records.
class Capturer {
public:
    Document Run(const Value& root) {
        document_.root = IdOf(root);
        return std::move(document_);
    }

private:
    static Layout LayoutOf(const Type& type) {
        // Containers and instances of templates belong to no module.
        return {type.FullName(), std::make_shared<const std::string>(type.Module().empty() ? "Core" : type.Module())};
    }

    static EntrySet EntriesOf(const Value& value) {
        const Type& type = *value.GetType();
        RequireSerializable(type);
        EntrySet entries;
        if (PrimitiveOf(type) != Primitive::None) {
            entries.Add(kNumberMember, value);
        } else if (type.Kind() == TypeKind::Enum) {
            // Converted to the underlying integer type, so that the entry counts as a primitive
            // and its number goes straight into the slot.
            entries.Add(kNumberMember, type.ElementType()->FromInteger(type.ToInteger(value)));
        } else if (type.Kind() == TypeKind::Map) {
            std::vector<Value> pairs;
            // A map of a to 1 and b to 2 becomes the list a, 1, b, 2, which gets a record of its
            // own. FillMap takes it apart again two slots at a time.
            for (const auto& [key, item] : type.Entries(value)) pairs.insert(pairs.end(), {key, item});
            entries.Add(kPairsMember, std::move(pairs));
        } else if (auto* custom = value.TryGet<CustomSerializable>()) {
            custom->WriteEntries(entries);
        } else {
            for (const auto& [name, member] : StoredMembers(type)) entries.Add(name, member->Get(value));
        }
        return entries;
    }

    Slot SlotOf(const Value& value) {
        if (value.IsNull()) return {};
        // The copy detaches the number from the live object, which may change after the capture.
        if (PrimitiveOf(*value.GetType()) != Primitive::None) return {value.GetType()->Copy(value)};
        return {.reference = IdOf(value)};
    }

    std::int32_t IdOf(const Value& value) {
        const auto id = static_cast<std::int32_t>(ids_.size() + 1);
        // The id is taken before the contents are captured, so a cycle that leads back here finds
        // it and ends. The type is part of the key because an object and its first member can have
        // the same address. Ids start at 1, as a reference of 0 means that the slot holds a
        // primitive or null.
        const auto [known, added] = ids_.try_emplace({value.Address(), value.GetType()}, id);
        if (!added) return known->second;
        kept_.push_back(value);
        const Nesting nesting(depth_);
        document_.records[id] = RecordOf(value);
        return id;
    }

    Record RecordOf(const Value& value) {
        const Type& type = *value.GetType();
        if (type.Kind() == TypeKind::String) return {.kind = Record::Kind::String, .text = value.As<std::string>()};

        const bool isList = type.Kind() == TypeKind::List;
        // A list is described by its element type, from which ListType later finds the type of the
        // list.
        Layout layout = LayoutOf(isList ? *type.ElementType() : type);
        std::vector<Slot> slots;
        if (isList) {
            layout.primitives = {PrimitiveOf(*type.ElementType())};
            for (const Value& item : type.Items(value)) slots.push_back(SlotOf(item));
        } else {
            for (const auto& [name, entry] : EntriesOf(value)) {
                layout.memberNames.push_back(name);
                // Decided by the value at hand, not by the declared type of the member. A null
                // gets None, because a slot declared as a primitive has no way to say null.
                layout.primitives.push_back(entry.IsNull() ? Primitive::None : PrimitiveOf(*entry.GetType()));
                slots.push_back(SlotOf(entry));
            }
        }
        return {isList ? Record::Kind::Array : Record::Kind::Class, std::make_shared<const Layout>(std::move(layout)),
                std::move(slots)};
    }

    Document document_;
    std::map<std::pair<const void*, const Type*>, std::int32_t> ids_;
    std::vector<Value> kept_;  ///< So that no address in `ids_` is freed and used again.
    int depth_ = 0;
};

/// Turns records into objects. `wanted` is the declared type of the place that a value goes to, or null if unknown.
class Builder {
public:
    // Keeps references only, so the document and the binder must outlive the Builder.
    Builder(const Document& document, const Binder& binder) : document_(document), binder_(binder) {}

    Value Build(const Slot& slot, const Type* wanted) {
        Value value = slot.reference ? ObjectOf(slot.reference, wanted) : slot.primitive;
        // With no declared type anything passes, null included. Otherwise the declared type
        // decides, and a value that does not fit is given one more chance below as an integer of
        // the same name.
        if (!wanted || wanted->Accepts(value)) return value;
        const std::string found = value.IsNull() ? "null" : value.GetType()->FullName();
        const Type& plain = wanted->Unwrapped();
        if (plain.Kind() == TypeKind::Integer && plain.FullName() == found) {
            return plain.FromInteger(value.GetType()->ToInteger(value));  // Another spelling of the same integer.
        }
        throw SerializationError(fmt::format("A stored {} does not fit a {}", found, wanted->FullName()));
    }

private:
    /// A few bytes of references can ask for the same list to be copied into its parents exponentially often.
    static constexpr std::size_t kMaxCopiedSlots = 1 << 22;

    struct Built {
        Value value;
        std::size_t weight = 0;  ///< About how many slots a copy of it takes.
        bool done = false;
    };

    Value ObjectOf(std::int32_t id, const Type* wanted) {
        // An entry is made before anything is built, so that a reference back to this id finds it.
        // References into a std::map survive later insertions, so `built` stays valid while nested
        // objects add theirs.
        const auto [entry, added] = built_.try_emplace(id);
        Built& built = entry->second;
        if (!added) {
            // The value is still null for a pairs array that FillMap has claimed, and for a number
            // or enumeration value whose one member leads back to itself.
            if (built.value.IsNull()) throw SerializationError("The stream refers to a record that is no object");
            // Only a shared object can be part of itself; a list or a value would have to hold its own copy, and a
            // container that holds itself could never be freed.
            if (!built.done && (built.value.GetType()->Kind() != TypeKind::Class || IsCopied(built.value, wanted))) {
                throw SerializationError("A stored value contains itself");
            }
            if (IsCopied(built.value, wanted)) Charge(built.weight);
            return built.value;
        }
        const Nesting nesting(depth_);
        const Record& record = document_.records.at(id);
        const std::size_t before = slotsBuilt_;
        switch (record.kind) {
            case Record::Kind::String: built.value = record.text; break;
            case Record::Kind::Array: BuildList(record, wanted, built.value); break;
            case Record::Kind::Class: BuildClass(record, built.value); break;
        }
        slotsBuilt_ += 1 + record.slots.size() + record.text.size() / sizeof(Slot);
        // The difference takes in all that was built or charged below this record. A list of one
        // number weighs 1 + 1 = 2; a list that copies it twice weighs 2 + 2 + 3 = 7; a list that
        // copies that one twice weighs 7 + 7 + 3 = 17.
        built.weight = slotsBuilt_ - before;
        built.done = true;
        return built.value;
    }

    // A Shared, Handle or Any place refers to the object itself, while the others take a copy of
    // their own. With no declared type, the kind of the value decides, and only class objects are
    // shared.
    static bool IsCopied(const Value& value, const Type* wanted) {
        if (!wanted) return value.GetType()->Kind() != TypeKind::Class;
        return wanted->Kind() != TypeKind::Shared && wanted->Kind() != TypeKind::Handle &&
               wanted->Kind() != TypeKind::Any;
    }

    void Charge(std::size_t weight) {
        // Added to both totals: the limit applies to slotsCopied_, but the weight of the enclosing
        // record comes from slotsBuilt_ and must include its copies, or nested repetition would be
        // counted too low.
        slotsBuilt_ += weight;
        slotsCopied_ += weight;
        if (slotsCopied_ > kMaxCopiedSlots) throw SerializationError("The stream repeats its objects too often");
    }

    const Type& Resolve(const Layout& layout) const {
        const std::string_view module = layout.module ? *layout.module : std::string_view();
        // The binder goes first and its choice is final, whatever the module. Without one, the
        // name is looked up, and a type that belongs to a module must match the recorded one.
        // Types without a module match any, since LayoutOf stores them under a substitute name.
        if (const Type* bound = binder_ ? binder_(module, layout.typeName) : nullptr) return *bound;
        const Type* type = Types::Find(layout.typeName);
        if (type && (type->Module().empty() || type->Module() == module)) return *type;
        throw SerializationError(fmt::format("There is no type '{}' in module '{}'", layout.typeName, module));
    }

    // The declared list type wins, as the stream knows only the elements. Failing that, the choice
    // goes from primitives to strings to a registered list of the named type, and ends with a list
    // of Values.
    static const Type& ListType(const Layout& element, const Type* wanted) {
        if (wanted && wanted->Unwrapped().Kind() == TypeKind::List) return wanted->Unwrapped();
        if (element.primitives.front() != Primitive::None) return ListOf(element.primitives.front());
        if (element.typeName == TypeOf<std::string>().FullName()) return TypeOf<std::vector<std::string>>();
        const Type* named = Types::Find("List<" + element.typeName + ">");
        return named ? *named : TypeOf<std::vector<Value>>();
    }

    // Each of these sets `result` before it builds any member, which is what lets a cycle close.

    void BuildList(const Record& record, const Type* wanted, Value& result) {
        const Type& type = ListType(*record.layout, wanted);
        result = type.Create();
        for (const Slot& slot : record.slots) type.Append(result, Build(slot, type.ElementType()));
    }

    void BuildClass(const Record& record, Value& result) {
        const Type& type = Resolve(*record.layout);
        RequireSerializable(type);
        if (PrimitiveOf(type) != Primitive::None) {
            // Such a record arises when a primitive is the root: it is stored as a class with a
            // single member.
            result = Build(SoleSlot(record), &type);
        } else if (type.Kind() == TypeKind::Enum) {
            result = type.FromInteger(type.ElementType()->ToInteger(Build(SoleSlot(record), type.ElementType())));
        } else {
            result = type.Create();
            type.Kind() == TypeKind::Map ? FillMap(record, result) : FillMembers(record, result);
        }
    }

    static const Slot& SoleSlot(const Record& record) {
        if (record.slots.size() != 1) throw SerializationError(record.layout->typeName + " must have one member");
        return record.slots.front();
    }

    void FillMap(const Record& record, const Value& map) {
        const Type& type = *map.GetType();
        // The pairs are read without passing through ObjectOf, so their level of nesting has to be
        // counted here.
        const Nesting nesting(depth_);
        const auto found = document_.records.find(SoleSlot(record).reference);
        if (found == document_.records.end() || found->second.kind != Record::Kind::Array ||
            found->second.slots.size() % 2 != 0) {
            throw SerializationError("A stored map does not hold pairs");
        }
        const std::vector<Slot>& slots = found->second.slots;
        // Claims the id with a null value. A second map with the same pairs fails here, and any
        // other reference to them fails in ObjectOf.
        if (!built_.try_emplace(found->first).second) throw SerializationError("Stored maps share their pairs");
        slotsBuilt_ += slots.size();
        for (std::size_t i = 0; i < slots.size(); i += 2) {
            // Built in a statement of its own, because the order in which function arguments are
            // evaluated is not fixed.
            const Value key = Build(slots[i], type.KeyType());
            type.Insert(map, key, Build(slots[i + 1], type.ElementType()));
        }
    }

    void FillMembers(const Record& record, const Value& object) {
        const std::vector<std::string>& names = record.layout->memberNames;
        if (auto* custom = object.TryGet<CustomSerializable>()) {
            EntrySet entries;
            // The class's wishes are unknown here, so the entries are built with the types that
            // the stream suggests.
            for (std::size_t i = 0; i < names.size(); ++i) entries.Add(names[i], Build(record.slots[i], nullptr));
            custom->ReadEntries(entries);
            return;
        }
        const auto members = StoredMembers(*object.GetType());
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto found = members.find(names[i]);
            // Build runs only for a member that still exists. What hangs on a dropped member alone
            // is never built, so its type need not be known either.
            if (found != members.end()) found->second->Set(object, Build(record.slots[i], &found->second->ValueType()));
        }
    }

    const Document& document_;
    const Binder& binder_;
    std::map<std::int32_t, Built> built_;
    std::size_t slotsBuilt_ = 0;
    std::size_t slotsCopied_ = 0;
    int depth_ = 0;
};

/// Whatever goes wrong in `work`, in a class's own code too, comes out as a SerializationError.
template <class Work>
auto Guarded(const char* failure, const Work& work) {
    try {
        return work();
    } catch (const SerializationError&) {
        // Passed on unchanged, so that the specific message is not buried under the general one;
        // other exceptions become the cause of a new error.
        throw;
    } catch (const std::exception&) {
        throw SerializationError(failure, std::current_exception());
    }
}

}  // namespace

Snapshot::Snapshot(const Value& root) {
    // Checked outside Guarded, which would turn the ArgumentNullError into a SerializationError.
    if (root.IsNull()) throw ArgumentNullError("There is no object to serialise");
    document_ =
        std::make_shared<const Document>(Guarded("Cannot store the object", [&] { return Capturer().Run(root); }));
}

Bytes Snapshot::Encode() const {
    return Nrbf::Encode(*document_);
}

Bytes Serialize(const Value& root) {
    return Snapshot(root).Encode();
}

Value Deserialize(ByteView bytes, const Binder& binder) {
    return Guarded("Cannot rebuild the stored object", [&] {
        const Document document = Decode(bytes);
        return Builder(document, binder).Build({.reference = document.root}, nullptr);
    });
}

}  // namespace Nrbf
}  // namespace Core
