#include <map>

#include "harness.h"
#include "platform/core/nrbf.h"

namespace {

using namespace Core;

enum class Tide : std::int16_t {};

void Describe(TypeBuilder<Tide>& type) {
    type.Name("Fuzz.Tide");
}

/// Stored by its members, and held by value.
struct Crate {
    int number = 0;
    Tide tide{};
    std::optional<double> weight;
    std::map<std::string, std::vector<float>> rows;
    std::vector<Crate> inner;

    static void Describe(TypeBuilder<Crate>& type) {
        type.Name("Fuzz.Crate").Mark(Serializable{});
        type.Field("number", &Crate::number).Field("tide", &Crate::tide).Field("weight", &Crate::weight);
        type.Field("rows", &Crate::rows).Field("inner", &Crate::inner);
    }
};
REGISTER_TYPE(Crate);

/// A stream can tie these into cycles, which are for their owner to undo.
class Knot : public Object {
public:
    Knot() { made_.emplace_back(this); }

    static void UntieAll() {
        for (const Ref<Knot>& knot : std::exchange(made_, {})) {
            if (knot) knot->Untie();
        }
    }

private:
    /// Gives up all that it holds, which may be its own last owner.
    virtual Value Untie() = 0;

    static inline std::vector<Ref<Knot>> made_;
};

/// Stored by its members, and shared.
struct Link : Knot {
    std::shared_ptr<Link> next;
    Ref<Link> back;
    std::vector<Value> anything;

    Value Untie() override {
        anything.emplace_back(std::exchange(next, nullptr));
        return std::exchange(anything, {});
    }

    static void Describe(TypeBuilder<Link>& type) {
        type.Name("Fuzz.Link").Mark(Serializable{});
        type.Field("next", &Link::next).Field("back", &Link::back).Field("anything", &Link::anything);
    }
};
REGISTER_TYPE(Link);

/// Stored by its entries, as a model is.
struct Ledger : Knot, CustomSerializable {
    EntrySet stored;

    void WriteEntries(EntrySet& entries) override { entries = stored; }
    void ReadEntries(const EntrySet& entries) override { stored = entries; }
    Value Untie() override { return std::exchange(stored, {}); }

    static void Describe(TypeBuilder<Ledger>& type) { type.Name("Fuzz.Ledger").Mark(Serializable{}); }
};
REGISTER_TYPE(Ledger);

}  // namespace

void Fuzz::Run(ByteView input) {
    Bytes written;
    if (Accepts<SerializationError>([&] { written = Nrbf::Serialize(Nrbf::Deserialize(input)); })) {
        Require(!Nrbf::Deserialize(written).IsNull(), "what is written can be read");
    }
    Knot::UntieAll();
}
