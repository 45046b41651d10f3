#include "platform/assets/resources.h"
#include "platform/scene/world.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Clones its model as it is created, below `place` or at the top.
struct Copier : Behaviour {
    void OnCreate() override {
        if (model) Clone(model, place);
    }

    static void Describe(Core::TypeBuilder<Copier>& type) {
        type.Name("CloneTest.Copier").Base<Behaviour>().Field("model", &Copier::model).Field("place", &Copier::place);
    }

    Ref<SceneObject> model;
    Ref<Transform> place;
};
REGISTER_TYPE(Copier);

std::vector<std::string> PathsOfCopiers() {
    std::vector<std::string> paths;
    for (const Ref<Copier>& copier : FindComponents<Copier>()) paths.push_back(copier->Owner().Path());
    return paths;
}

using CloneTest = Testing::EngineTest;

// Each scene's first clone is made by a hook of the loaded scene, and a hook of that copy asks for a clone of the copy
// again; without the refusal each would nest until a limit, copying ever more.
TEST_F(CloneTest, ACloneOfTheObjectBeingMadeOrOfATreeAroundItIsRefusedAtOnceNamingBoth) {
    struct Case {
        const char* scene;
        std::vector<std::string> copiers;
        const char* error;
    };
    const Case cases[] = {
        {"objects: [{name: A, components: [{CloneTest.Copier: {model: $self, place: $self}}]}]",
         {"/A", "/A/A(Clone)"},
         "/A/A(Clone) cannot be cloned while /A/A(Clone) is being made from /A,"},
        {R"(objects:
              - name: Holder
                id: holder
                children: [{name: Robot, components: [{CloneTest.Copier: {model: $holder, place: $self}}]}])",
         {"/Holder/Robot", "/Holder/Robot/Holder(Clone)/Robot"},
         "/Holder/Robot/Holder(Clone) cannot be cloned while /Holder/Robot/Holder(Clone) is being made from /Holder,"},
        {R"(objects:
              - name: Top
                id: top
                children:
                  - name: Middle
                    children: [{name: Low, components: [{CloneTest.Copier: {model: $top, place: $self}}]}])",
         {"/Top/Middle/Low", "/Top/Middle/Low/Top(Clone)/Middle/Low"},
         "/Top/Middle/Low/Top(Clone) cannot be cloned while /Top/Middle/Low/Top(Clone) is being made from /Top,"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.scene);
        LoadSceneText(test.scene);
        Step();
        EXPECT_EQ(PathsOfCopiers(), test.copiers);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(test.error)));
    }
}

// The copy is made away from the template, so only the template's own tree leads back to the hook.
TEST_F(CloneTest, ACloneOfTheTreeAroundTheOriginalIsRefusedToo) {
    WriteAsset("Props/Holder.yaml", R"(
object:
  name: Holder
  id: holder
  children: [{name: Robot, components: [{CloneTest.Copier: {model: $holder}}]}])");
    const Ref<SceneObject> robot = Resources::LoadTemplate("Props/Holder")->GetTransform().Child(0).Owner();
    Clone(robot);
    EXPECT_THAT(PathsOfCopiers(), ElementsAre("/Robot(Clone)"));
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre(HasSubstr("/Holder cannot be cloned while /Robot(Clone) is being made from /Holder/Robot,")));
}

TEST_F(CloneTest, HooksMayStillCloneOtherTemplatesWhileTheirOwnCloneIsMade) {
    WriteAsset("Props/Seed.yaml", "object: {name: Seed}");
    WriteAsset("Props/Bud.yaml",
               "object: {name: Bud, components: [{CloneTest.Copier: {model: Props/Seed, place: $self}}]}");
    LoadSceneText(R"(objects:
      - name: Tree
        components: [{CloneTest.Copier: {model: Props/Bud, place: $self}}]
        children:
          - name: Twig
          - {name: Leaf, components: [{CloneTest.Copier: {model: $tree/Twig, place: $self}}]}
        id: tree)");
    Step();
    EXPECT_TRUE(FindObject("/Tree/Bud(Clone)/Seed(Clone)"));
    EXPECT_TRUE(FindObject("/Tree/Leaf/Twig(Clone)"));
}

struct WorldBoundTest : Testing::EngineTest {
    static constexpr std::size_t kMost = 20;

    WorldBoundTest() {
        WriteAsset("project.yaml", "mostObjects: 20");
        RestartLoop();
    }

    static std::size_t Objects() { return World::Current().ObjectCount(); }
};

TEST_F(WorldBoundTest, ACloneThatWouldTakeTheWorldPastItsMostObjectsIsRefusedAndTouchesNothing) {
    LoadSceneText("objects: [{name: Row, children: [{name: A}, {name: B}, {name: C}]}]");
    const Ref<SceneObject> row = FindObject("Row");
    const std::size_t before = Objects();
    Clone(row);
    EXPECT_EQ(Objects(), before + 4);
    while (Objects() < kMost - 1) SceneObject::Create("Filler");

    const Ref<SceneObject> leaf = row->GetTransform().Child(0).Owner();
    Clone(leaf);
    EXPECT_EQ(Objects(), kMost);
    EXPECT_THAT([&] { Clone(row); }, testing::ThrowsMessage<Core::InvalidOperationError>(
                                         HasSubstr("Cloning /Row would take the world past 20 objects")));
    EXPECT_THAT([&] { Clone(leaf); }, testing::Throws<Core::InvalidOperationError>());
    EXPECT_EQ(Objects(), kMost);
    EXPECT_EQ(row->GetTransform().ChildCount(), 3);
    EXPECT_TRUE(FindObject("/Row(Clone)/C"));
}

}  // namespace
