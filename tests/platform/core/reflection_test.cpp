/*
 * Describes a few small types to the reflection system, then works on them only through type
 * objects, member objects and boxed values. The Describe functions fill a TypeBuilder, and
 * registering Dog is enough to make the types of its base and fields reachable by name. The later
 * tests turn to the values themselves: how they share, compare and convert objects, and how a Ref
 * behaves once its object is gone.
 */
#include "platform/core/reflection.h"

#include <gmock/gmock.h>

#include "platform/core/ordered_map.h"

namespace {

using Core::Instance;
using Core::TypeOf;
using Core::Value;
using testing::ElementsAre;

// 200 does not fit a signed byte, so the trip through FromInteger(200) below also depends on the
// unsigned underlying type.
enum class Mood : std::uint8_t { Calm, Cross = 200 };
void Describe(Core::TypeBuilder<Mood>& type) {
    type.Name("Zoo.Mood").Enumerators({{"Calm", Mood::Calm}, {"Cross", Mood::Cross}});
}

struct Label {
    std::string text;
};

struct Padding {
    virtual ~Padding() = default;
    int unused = 0;
};

class Animal {
public:
    virtual ~Animal() = default;
    int Legs() const { return legs_; }
    static void Describe(Core::TypeBuilder<Animal>& type) {
        // Private and Mark apply to the field added just before them, which is why legs later
        // reports private access and the text "limbs".
        type.Name("Zoo.Animal").Field("legs", &Animal::legs_).Private().Mark(Label{"limbs"});
    }

private:
    int legs_ = 4;
};

/// Its described base does not sit at its own address, so every cast has to adjust.
struct Dog : Padding, Animal {
    std::string Bark(int times, std::string_view word) const { return std::to_string(times) + std::string(word); }
    static void Describe(Core::TypeBuilder<Dog>& type) {
        type.Name("Zoo.Dog").Base<Animal>();
        // The type of tricks is what makes "Map<Core.String,Optional<Zoo.Mood>>" findable by name.
        type.Field("friends", &Dog::friends).Field("tricks", &Dog::tricks).StaticField("count", &Dog::count);
        // Only a getter is given, so setting the property throws. Its name differs from the field
        // legs by case alone, and lookups must keep the two apart.
        type.Property("Legs", &Dog::Legs);
        // Parameters count from 0, so the marker lands on word.
        type.Method("Bark", &Dog::Bark, {"times", "word"}).MarkParameter(1, Label{"sound"});
    }

    std::vector<std::shared_ptr<Animal>> friends;
    Core::OrderedMap<std::string, std::optional<Mood>> tricks;
    static inline int count = 0;
};
REGISTER_TYPE(Dog);

TEST(Reflection, ReachesInheritedPrivateAndStaticMembersByName) {
    const Core::Type& type = *Core::Types::Find("Zoo.Dog");
    Value dog = type.Create();
    type.FindDataMember("legs")->Set(dog, 3);
    // A static member belongs to no object, so an empty instance is passed.
    type.FindDataMember("count")->Set({}, 7);

    // The cast has to step over the Padding part of Dog. Without that, Legs would read the wrong
    // memory.
    EXPECT_EQ(dog.TryGet<Animal>()->Legs(), 3);
    EXPECT_EQ(Dog::count, 7);
    // The inherited field comes before those that Dog adds itself.
    EXPECT_EQ(type.Fields().front()->Marker<Label>()->text, "limbs");
    EXPECT_EQ(type.Fields().front()->GetAccess(), Core::Access::Private);
    EXPECT_THAT(Core::Types::InModule("Tests"), testing::Contains(&type));
    // Three different refusals follow: a property without a setter, a value of the wrong type, and
    // an object of the wrong type.
    EXPECT_THROW(type.FindDataMember("Legs")->Set(dog, 1), Core::InvalidOperationError);
    EXPECT_THROW(type.FindDataMember("legs")->Set(dog, "three"), Core::InvalidCastError);
    EXPECT_THROW(type.FindDataMember("legs")->Get(Value(5)), Core::InvalidCastError);
}

TEST(Reflection, CallsMethodsWithCheckedArguments) {
    Dog dog;
    const Core::Method& bark = *TypeOf<Dog>().FindMethods("Bark").at(0);

    EXPECT_EQ(bark.Invoke(Instance::Of(dog), std::vector<Value>{2, "woof"}).As<std::string>(), "2woof");
    // Empty values stand for each parameter's default: times becomes 0 and word becomes empty,
    // which gives "0".
    EXPECT_EQ(bark.Invoke(Instance::Of(dog), std::vector<Value>(2)).As<std::string>(), "0");
    EXPECT_EQ(bark.Parameters()[1].Marker<Label>()->text, "sound");
    EXPECT_THROW(bark.Invoke(Instance::Of(dog)), Core::ArgumentError);
    // 2.5 is refused rather than cut down to 2.
    EXPECT_THROW(bark.Invoke(Instance::Of(dog), std::vector<Value>{2.5, "woof"}), Core::InvalidCastError);
}

TEST(Reflection, FindsAndFillsTheContainersOfRegisteredTypes) {
    const Core::Type* map = Core::Types::Find("Map<Core.String,Optional<Zoo.Mood>>");
    ASSERT_TRUE(map);
    Value tricks = map->Create();
    // The element type is the optional, so it is unwrapped to reach the enum, whose value 200 is
    // Cross. The null inserted next becomes an empty optional.
    map->Insert(tricks, "sit", map->ElementType()->Unwrapped().FromInteger(200));
    map->Insert(tricks, "beg", nullptr);

    using Entry = std::pair<const std::string, std::optional<Mood>>;
    // Entries are compared in order, so "sit" must stay ahead of "beg", as inserted.
    EXPECT_THAT(tricks.As<decltype(Dog::tricks)>(), ElementsAre(Entry{"sit", Mood::Cross}, Entry{"beg", std::nullopt}));
    // A key that is already there is an error and does not overwrite.
    EXPECT_THROW(map->Insert(tricks, "sit", nullptr), Core::ArgumentError);
}

TEST(Value, SharesObjectsUnderTheirOwnTypeAndComparesPlainValuesByContent) {
    std::shared_ptr<Animal> animal = std::make_shared<Dog>();
    // The value is made from a pointer to Animal but reports the object's dynamic type, Dog.
    Value shared = animal;
    EXPECT_EQ(shared.GetType(), &TypeOf<Dog>());
    EXPECT_EQ(shared.As<std::shared_ptr<Animal>>(), animal);
    EXPECT_TRUE(shared == Value(animal));
    // Shared objects compare by identity, so another Dog with equal contents is different.
    EXPECT_FALSE(shared == Value(std::make_shared<Dog>()));

    EXPECT_TRUE(Value("a") == Value(std::string("a")));
    EXPECT_EQ(Value(Mood::Cross).Hash(), Value(Mood::Cross).Hash());
    // Calm is 0 underneath, yet an enum and an int are different types and so never equal here.
    EXPECT_FALSE(Value(Mood::Calm) == Value(0));
    EXPECT_THROW(Value().As<int>(), Core::InvalidCastError);
}

TEST(Ref, TellsNeverSetFromDestroyedAlsoWhenTheSlotIsReused) {
    auto object = std::make_unique<Core::Object>();
    Core::Ref<Core::Object> ref = object.get();
    Value boxed = ref;
    EXPECT_EQ(boxed.As<Core::Ref<Core::Object>>(), ref);

    // The old object goes before the successor is made, so that the successor can take over its
    // slot. The old reference must not come to mean the new object.
    object.reset();
    Core::Object successor;
    EXPECT_NE(Core::Ref<Core::Object>(successor), ref);
    EXPECT_TRUE(ref.IsDestroyed());
    EXPECT_TRUE(boxed.IsNull());
    // A reference that was never set is null without counting as destroyed.
    EXPECT_FALSE(Core::Ref<Core::Object>().IsDestroyed());
    EXPECT_THROW(ref->ToString(), Core::NullReferenceError);
}

}  // namespace
