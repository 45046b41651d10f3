/*
 * Loads templates, scenes and other assets from text and checks the values, references and faults
 * that come out. Described types such as Bell are filled in field by field, under the names their
 * Describe functions give. The fixture writes a tower template that the cloning and overriding
 * tests share, and FaultOf turns a failed scene load into its message. The last two tests turn to
 * paths and to a scene load that is spread over frames.
 */
#include "platform/assets/resources.h"
#include "platform/assets/scenes.h"
#include "platform/scene/bound_event.h"
#include "platform/scene/layers.h"
#include "platform/scene/maths/color.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Metal { Tin, Gold };
void Describe(Core::TypeBuilder<Metal>& type) {
    type.Name("Metal").Enumerators({{"Tin", Metal::Tin}, {"Gold", Metal::Gold}});
}

struct Recipe : DataAsset {
    // Amounts are bytes, so 255 is the largest a file may give.
    std::map<std::string, std::uint8_t> amounts;
    static void Describe(Core::TypeBuilder<Recipe>& type) {
        type.Name("Recipe").Base<DataAsset>().Field("amounts", &Recipe::amounts);
    }
};

// Has no registered name of its own and is reached through the fields of Bell that hold it.
struct Link {
    Ref<Transform> to;
    static void Describe(Core::TypeBuilder<Link>& type) { type.Field("to", &Link::to); }
};

// Has fields of many kinds for the reader to fill: enum, colour, layers, list, shared pointer,
// component, asset and event.
struct Bell : Behaviour {
    void Ring(float volume) { rung += volume; }
    static void Describe(Core::TypeBuilder<Bell>& type) {
        type.Name("Tower.Bell").Base<Behaviour>().Method("Ring", &Bell::Ring, {"volume"});
        type.Field("metal", &Bell::metal).Field("tint", &Bell::tint).Field("mask", &Bell::mask);
        type.Field("links", &Bell::links).Field("rope", &Bell::rope).Field("spare", &Bell::spare);
        type.Field("recipe", &Bell::recipe).Field("onPull", &Bell::onPull);
        type.Field("rung", &Bell::rung).Mark(Core::Transient{});
    }

    Metal metal = Metal::Tin;
    Color tint;
    LayerSet mask;
    std::vector<Link> links;
    std::shared_ptr<Link> rope;
    Ref<Bell> spare;
    std::shared_ptr<Recipe> recipe;
    BoundEvent<float> onPull;
    float rung = 0;
};
REGISTER_TYPE(Recipe);
REGISTER_TYPE(Bell);

struct AssetFileTest : Testing::EngineTest {
    AssetFileTest() {
        WriteAsset("Bronze.yaml", "{$type: Recipe, amounts: {copper: 9}}");
        // The id on the root gives $tower/Top its starting point, and $self stands for the object
        // that holds the component.
        WriteAsset("Props/Tower.yaml", R"(
object:
  name: Tower
  id: tower
  components:
    - Bell:
        metal: Gold
        tint: "#ff000080"
        mask: [UI, Character]
        recipe: Bronze
        links: [{to: $tower/Top}]
        rope: {to: $self}
        onPull:
          - {target: $self, call: Ring}
          - {target: $tower/Top, call: SetActive, args: [false]}
  children:
    - {name: Top, position: [0, 5, 0]}
)");
    }

    std::string FaultOf(const std::string& scene) {
        try {
            LoadSceneText(scene);
        } catch (const AssetError& error) {
            return error.what();
        }
        // Reached when the load succeeds, so a scene that is wrongly accepted fails the comparison
        // with its expected fault.
        return "no fault";
    }
};

TEST_F(AssetFileTest, ACloneHasTheTemplatesValuesAndItsReferencesPointIntoItself) {
    // The backslash is taken as a folder separator.
    Ref<Bell> original = Resources::LoadTemplate("Props\\Tower")->GetComponent<Bell>();
    Ref<Transform> outside = SceneObject::Create("Outside")->GetTransform();
    // The loaded template is changed here to see what a clone takes along: the outside link goes
    // with it, but the transient 10 and the handler added in code do not.
    original->links.push_back({outside});
    original->rung = 10;
    original->onPull.Add([](float) { ADD_FAILURE() << "Handlers are not cloned"; });
    // A template is not part of the scene: a search does not find it, even with inactive objects
    // included.
    EXPECT_FALSE(original->IsCreated() || FindComponent<Bell>(Inactive::Include));

    Ref<Bell> bell = Clone(original);
    // Runs both bindings from the file: Ring adds 2 to a rung that starts at 0, and SetActive
    // switches off the clone's Top while the template's stays on.
    bell->onPull.Raise(2);

    EXPECT_EQ(bell->metal, Metal::Gold);
    EXPECT_EQ(ByteColor::From(bell->tint), (ByteColor{255, 0, 0, 128}));
    EXPECT_EQ(bell->mask.value, 0b110);
    // The recipe is the same asset object, not a copy.
    EXPECT_EQ(bell->recipe, Resources::Load<Recipe>("Bronze"));
    // A link into the template now leads into the clone, while the link to an outside object is
    // kept as it was.
    EXPECT_EQ(bell->links.at(0).to->Owner().Path(), "/Tower(Clone)/Top");
    EXPECT_EQ(bell->links.at(1).to, outside);
    EXPECT_EQ(bell->rope->to, &bell->GetTransform());
    EXPECT_EQ(original->rope->to, &original->GetTransform());
    EXPECT_EQ(bell->rung, 2);
    EXPECT_FALSE(bell->links[0].to->Owner().IsSwitchedOn());
    EXPECT_TRUE(original->links[0].to->Owner().IsSwitchedOn());
}

TEST_F(AssetFileTest, ASceneOverridesATemplateWithoutChangingIt) {
    LoadSceneText(R"(
objects:
  - template: Props/Tower
    name: Small
    components:
      - Bell: {metal: Tin, spare: Props/Tower}
    overrides:
      Top: {position: [0, 1, 0]}
)");
    Ref<Bell> bell = Find<Bell>("/Small");
    // The scene's Bell entry is laid over the template's Bell and does not add a second one.
    EXPECT_EQ(bell->GetComponents<Bell>().size(), 1U);
    EXPECT_EQ(bell->metal, Metal::Tin);
    EXPECT_EQ(bell->links.at(0).to->Position().y, 1);
    // The spare field refers to the template itself, which still has Gold and its Top at a height
    // of 5.
    EXPECT_EQ(bell->spare->metal, Metal::Gold);
    EXPECT_EQ(bell->spare->links.at(0).to->Position().y, 5);
}

TEST_F(AssetFileTest, AFaultNamesFileLineAndFieldAndLeavesTheCurrentSceneAlone) {
    LoadSceneText("objects: [{name: Old}]");
    // A template that contains itself is reported as missing, which ends the recursion.
    WriteAsset("Loop.yaml", "object: {template: Loop}");
    const std::pair<const char*, const char*> cases[] = {
        {"metal: Iron", "A:Bell.metal: 'Iron' is not one of Tin, Gold"},
        {"colour: 1", "A:Bell: Tower.Bell has no field 'colour'"},
        {"tint: red", "A:Bell.tint: 'red' is not a colour"},
        {"links: [{to: $nobody}]", "A:Bell.links[0].to: no object has the id 'nobody'"},
        {"recipe: {amounts: {tin: 256}}", "A:Bell.recipe.amounts.tin: '256' is not a whole number that fits Byte"},
        {"recipe: Props/Tower", "A:Bell.recipe: there is no Recipe at 'Props/Tower'"},
        {"spare: Loop", "A:Bell.spare: Loop.yaml:1: there is no template at 'Loop'"},
        {"onPull: [{target: $self, call: Peal}]", "A:Bell.onPull[0]: Engine.SceneObject has no 'Peal'"},
        {"onPull: [{target: $self, call: Ring, args: [loud]}]", "A:Bell.onPull[0].args: 'loud' is not a number"},
        {"links: ]", "illegal"},
    };
    // The field under test lands on the fifth line of the scene text, which the expected prefix
    // checks. The path behind it leads to the value, with list positions in brackets.
    for (auto [field, fault] : cases) {
        EXPECT_THAT(FaultOf(std::string("objects:\n- name: A\n  components:\n  - Bell:\n      ") + field),
                    testing::StartsWith(std::string("Scenes/Test.yaml:5: ") + fault));
    }
    // The alias makes the list its own descendant, so a limit on depth has to end the walk.
    EXPECT_THAT(FaultOf("objects: &all [{children: *all}]"), HasSubstr("nested too deeply"));
    EXPECT_THAT(FaultOf("objects: [{components: [Recipe]}]"), HasSubstr("there is no Component class 'Recipe'"));
    // Old is still the one root object: the failed scenes neither replaced it nor left a
    // half-built A behind.
    EXPECT_THAT(RootObjects(), ElementsAre(FindObject("Old")));
}

TEST_F(AssetFileTest, APathCannotReachOutsideTheAssetFolder) {
    const std::filesystem::path secret = dataFolder.Write("secret.txt", "hidden");
    WriteAsset("Texts/note.txt", "open");
    // Going up a folder is allowed while the path stays within the assets.
    EXPECT_EQ(Resources::Load<TextFile>("Props/../Texts/note")->Text(), "open");

    // One full path to the file, and one that climbs out of the assets and comes down in the
    // file's folder.
    for (const std::string& path : {secret.string(), "../" + dataFolder.Path().filename().string() + "/secret"}) {
        EXPECT_EQ(Resources::Load<TextFile>(path), nullptr) << path;
    }
    EXPECT_THAT(log.TakeErrors(), testing::Not(testing::IsEmpty()));
}

TEST_F(AssetFileTest, AnAsynchronousSceneLoadEndsAfterTheChangeOrItsFailure) {
    WriteAsset("Scenes/Next.yaml", "objects: [{name: New}]");
    std::string announced;
    Scenes::OnLoaded().Add([&](const std::string& name) { announced = name; });

    std::shared_ptr<AsyncLoad> load = Scenes::LoadAsync("Next");
    // The load takes two steps: after the first there is progress but no new object, and the
    // second makes the change.
    Step();
    EXPECT_FALSE(load->IsDone() || FindObject("New"));
    EXPECT_GT(load->Progress(), 0);
    Step();
    EXPECT_TRUE(load->IsDone() && FindObject("New"));
    EXPECT_EQ(announced, "Next");

    // A failed load counts as done too, so code that waits for it does not wait for ever, and the
    // scene before it stays.
    load = Scenes::LoadAsync("Missing");
    Step(2);
    EXPECT_TRUE(load->IsDone() && FindObject("New"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("There is no scene 'Missing'"));
}

}  // namespace
