#include <fmt/core.h>
#include <fmt/ranges.h>

#include "platform/assets/asset.h"
#include "platform/assets/resources.h"
#include "platform/assets/scenes.h"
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

// Each copy would hold the hook that asked for it, which would ask again as the copy is created. A cloned tree is
// created as a loaded one is, and refused in the same way.
TEST_F(CloneTest, ACloneOfAnObjectBeingCreatedOrOfATreeAroundItIsRefusedAtOnceNamingBoth) {
    struct Case {
        const char* tree;
        const char* copier;  ///< Where the one copier is, and the error, in the loaded tree and then in the copy.
        const char* error;
        const char* copiedCopier;
        const char* copiedError;
    };
    const Case cases[] = {
        {"{name: A, components: [{CloneTest.Copier: {model: $self, place: $self}}]}",  //
         "/A", "/A cannot be cloned while /A is being created,",                       //
         "/A(Clone)", "/A(Clone) cannot be cloned while /A(Clone) is being created,"},
        {R"({name: Holder, id: holder,
             children: [{name: Robot, components: [{CloneTest.Copier: {model: $holder, place: $self}}]}]})",
         "/Holder/Robot", "/Holder cannot be cloned while /Holder/Robot is being created,",  //
         "/Holder(Clone)/Robot", "/Holder(Clone) cannot be cloned while /Holder(Clone)/Robot is being created,"},
        {R"({name: Top, id: top,
             children: [{name: Middle,
                         children: [{name: Low, components: [{CloneTest.Copier: {model: $top, place: $self}}]}]}]})",
         "/Top/Middle/Low", "/Top cannot be cloned while /Top/Middle/Low is being created,",  //
         "/Top(Clone)/Middle/Low", "/Top(Clone) cannot be cloned while /Top(Clone)/Middle/Low is being created,"},
    };
    int file = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.tree);
        LoadSceneText(std::string("objects: [") + test.tree + "]");
        Step();
        EXPECT_THAT(PathsOfCopiers(), ElementsAre(test.copier));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(test.error)));

        LoadSceneText("objects: []");
        const std::string path = "Props/Tree" + std::to_string(++file);
        WriteAsset(path + ".yaml", std::string("object: ") + test.tree);
        Clone(Resources::LoadTemplate(path));
        Step();
        EXPECT_THAT(PathsOfCopiers(), ElementsAre(test.copiedCopier));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(test.copiedError)));
    }
}

/// Clones its own object in one of its hooks until it has no copies left to make; each copy has as many left as it
/// had when the copy was made.
struct Budder : Behaviour {
    void Bud(std::string_view at) {
        while (hook == at && copies > 0) {
            --copies;
            try {
                Clone(Ref<SceneObject>(Owner()));
            } catch (...) {
                ++copies;
                throw;
            }
        }
    }
    void OnCreate() override { Bud("OnCreate"); }
    void OnActivate() override { Bud("OnActivate"); }
    void OnBegin() override { Bud("OnBegin"); }

    static void Describe(Core::TypeBuilder<Budder>& type) {
        type.Name("CloneTest.Budder").Base<Behaviour>().Field("hook", &Budder::hook).Field("copies", &Budder::copies);
    }

    std::string hook;
    int copies = 0;
};
REGISTER_TYPE(Budder);

// OnCreate and the first OnActivate are part of an object's creation; once it is over the object may clone itself.
TEST_F(CloneTest, AnObjectMayCloneItselfOnceItsCreationIsOver) {
    for (const char* hook : {"OnCreate", "OnActivate"}) {
        SCOPED_TRACE(hook);
        LoadSceneText(
            fmt::format("objects: [{{name: Bud, components: [{{CloneTest.Budder: {{hook: {}, copies: 1}}}}]}}]", hook));
        Step();
        EXPECT_EQ(FindComponents<Budder>().size(), 1U);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("/Bud cannot be cloned while /Bud is being created,")));
    }
    // The second OnActivate is no longer part of it.
    const Ref<SceneObject> bud = FindObject("Bud");
    bud->SetActive(false);
    bud->SetActive(true);
    EXPECT_EQ(FindComponents<Budder>().size(), 2U);

    // Each copy makes its own as its first frame begins: 1 object with 3 copies to make, 1 with 2, 2 with 1, 4 with 0.
    LoadSceneText("objects: [{name: Bud, components: [{CloneTest.Budder: {hook: OnBegin, copies: 3}}]}]");
    Step(4);
    EXPECT_EQ(FindComponents<Budder>().size(), 8U);
}

/// Lays `count` copies of its tile below itself as it is created.
struct Tiler : Behaviour {
    void OnCreate() override {
        for (int i = 0; i < count; ++i) Clone(tile, GetTransform());
    }

    static void Describe(Core::TypeBuilder<Tiler>& type) {
        type.Name("CloneTest.Tiler").Base<Behaviour>().Field("tile", &Tiler::tile).Field("count", &Tiler::count);
    }

    Ref<SceneObject> tile;
    int count = 0;
};
REGISTER_TYPE(Tiler);

// However many objects the hooks of a clone copy, only the world's most objects bound them.
TEST_F(CloneTest, ABoardIsMadeWholeWhetherItIsLoadedOrCloned) {
    WriteAsset("Props/Tile.yaml", "object: {name: Tile}");
    WriteAsset("Props/Board.yaml",
               "object: {name: Board, components: [{CloneTest.Tiler: {tile: Props/Tile, count: 5000}}]}");
    WriteAsset("Props/Table.yaml", "object: {name: Table, children: [{template: Props/Board}]}");
    LoadSceneText("objects: [{template: Props/Board}]");
    EXPECT_EQ(FindObject("/Board")->GetTransform().ChildCount(), 5000);

    EXPECT_EQ(Clone(Resources::LoadTemplate("Props/Board"))->GetTransform().ChildCount(), 5000);
    const Ref<SceneObject> table = Clone(Resources::LoadTemplate("Props/Table"));
    EXPECT_EQ(table->GetTransform().Child(0).ChildCount(), 5000);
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

// Each template of the chain clones the next as it is created, so that the chain could be as long as the scene; it
// stops at a depth that a loaded tree reaches as a cloned one does.
TEST_F(CloneTest, AChainOfEverNewTemplatesNestsAsDeepWhetherLoadedOrCloned) {
    for (int i = 1; i < 10; ++i) {
        WriteAsset(
            fmt::format("Chain/C{}.yaml", i),
            fmt::format("object: {{name: C{}, components: [{{CloneTest.Copier: {{model: Chain/C{}, place: $self}}}}]}}",
                        i, i + 1));
    }
    WriteAsset("Chain/C10.yaml", "object: {name: C10}");
    const auto deepest = [](const std::string& top) {
        std::string path = "/" + top;
        for (int i = 2; i <= 8; ++i) path += fmt::format("/C{}(Clone)", i);
        return path;
    };
    const char* refusal = "/C9 cannot be cloned: objects being made nest at most 8 deep";

    LoadSceneText("objects: [{template: Chain/C1}]");
    EXPECT_EQ(FindObject(deepest("C1"))->GetTransform().ChildCount(), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(refusal)));

    LoadSceneText("objects: []");
    Clone(Resources::LoadTemplate("Chain/C1"));
    EXPECT_EQ(FindObject(deepest("C1(Clone)"))->GetTransform().ChildCount(), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(refusal)));
}

/// Clones the template at `sprout` below itself as it is created, and then brings the copy to life the way that the
/// test sets: by switching it on, or by giving it a Sprouter of its own. The copy then does the same, and so on.
struct Sprouter : Behaviour {
    enum class Way { SwitchOn, AddComponent };
    static inline Way way = Way::SwitchOn;
    static inline std::string sprout;

    void OnCreate() override {
        const Ref<SceneObject> copy = Clone(Resources::LoadTemplate(sprout), GetTransform());
        if (way == Way::SwitchOn) {
            copy->SetActive(true);
        } else {
            copy->AddComponent<Sprouter>();
        }
    }

    static void Describe(Core::TypeBuilder<Sprouter>& type) { type.Name("CloneTest.Sprouter").Base<Behaviour>(); }
};
REGISTER_TYPE(Sprouter);

// A copy that is brought to life after its clone returns is created inside the hook that cloned it all the same, so
// its creation is a level deeper; so is a tree made from code, which nests as deep as a loaded one.
TEST_F(CloneTest, CreationsNestAtMostEightDeepHoweverTheCopyIsBroughtToLife) {
    struct Case {
        const char* name;
        Sprouter::Way way;
        const char* sprout;
        bool fromCode;
    };
    const Case cases[] = {
        {"an inactive copy switched on, in a loaded scene", Sprouter::Way::SwitchOn,
         "{name: Sprout, active: false, components: [CloneTest.Sprouter]}", false},
        {"an inactive copy switched on, made from code", Sprouter::Way::SwitchOn,
         "{name: Sprout, active: false, components: [CloneTest.Sprouter]}", true},
        {"a plain copy given the component, in a loaded scene", Sprouter::Way::AddComponent, "{name: Sprout}", false},
        {"a plain copy given the component, made from code", Sprouter::Way::AddComponent, "{name: Sprout}", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Sprouter::way = test.way;
        Sprouter::sprout = fmt::format("Props/Sprout{}", &test - cases);
        WriteAsset(Sprouter::sprout + ".yaml", std::string("object: ") + test.sprout);
        LoadSceneText("objects: []");
        if (test.fromCode) {
            SceneObject::Create("Root")->AddComponent<Sprouter>();
        } else {
            LoadSceneText("objects: [{name: Root, components: [CloneTest.Sprouter]}]");
        }
        // The root and seven copies, each below the one before.
        EXPECT_EQ(Testing::TreeDepth(FindObject("/Root")->GetTransform()), 8);
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(HasSubstr("/Sprout cannot be cloned: objects being made nest at most 8 deep")));
    }
}

/// Makes something in one of its hooks, in the way that the test sets; so does whatever it makes that has a Maker.
struct Maker : Behaviour {
    enum class Way {
        CreateWithMaker,
        CreateTwoWithMakers,
        GiveItsObjectAMaker,
        LoadItsScene,
        CloneItself,
        CloneItselfBelow,
        CloneAndDestroy
    };
    static inline Way way = Way::CreateWithMaker;
    static inline std::string hook = "OnCreate";

    void Make(std::string_view at) {
        if (at != hook) return;
        const Ref<SceneObject> self = Owner();
        switch (way) {
            case Way::CreateWithMaker: SceneObject::Create("Made")->AddComponent<Maker>(); return;
            case Way::CreateTwoWithMakers:
                for (int i = 0; i < 2; ++i) SceneObject::Create("Made")->AddComponent<Maker>();
                return;
            case Way::GiveItsObjectAMaker: self->AddComponent<Maker>(); return;
            case Way::LoadItsScene: Scenes::LoadNow(Scenes::CurrentName()); return;
            case Way::CloneItself: Clone(self); return;
            case Way::CloneItselfBelow: Clone(self, GetTransform()); return;
            case Way::CloneAndDestroy: Clone(self), DestroyNow(self); return;
        }
    }
    void OnCreate() override { Make("OnCreate"); }
    void OnBegin() override { Make("OnBegin"); }
    void OnFrame() override { Make("OnFrame"); }

    static void Describe(Core::TypeBuilder<Maker>& type) { type.Name("CloneTest.Maker").Base<Behaviour>(); }
};
REGISTER_TYPE(Maker);

// Whatever a creation hook makes, in whatever way, its hooks are a level deeper, the same object's included; the
// eighth level makes nothing more, and nor does any level until the first returns, so that hooks which each make two
// end with one line instead of a tree of 255. A load at once is refused in any hook, since it would load again as it is
// created.
TEST_F(CloneTest, EveryWayOfMakingObjectsFromACreationHookStopsEightDeep) {
    struct Case {
        Maker::Way way;
        std::size_t makers;
        std::size_t errors;
        const char* error;
    };
    const Case cases[] = {
        {Maker::Way::CreateWithMaker, 8, 1, "Made cannot be made: objects being made nest at most 8 deep"},
        {Maker::Way::CreateTwoWithMakers, 8, 8, "Made cannot be made: objects being made nest at most 8 deep"},
        {Maker::Way::GiveItsObjectAMaker, 8, 1, "/Root cannot be given a "},
        {Maker::Way::LoadItsScene, 1, 1, "The scene 'Test' cannot be loaded at once inside a frame or a hook"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.way));
        Maker::way = test.way;
        LoadSceneText("objects: [{name: Root, components: [CloneTest.Maker]}]");
        EXPECT_EQ(FindComponents<Maker>().size(), test.makers);
        const std::vector<std::string> errors = log.TakeErrors();
        EXPECT_EQ(errors.size(), test.errors);
        EXPECT_THAT(errors, testing::Each(HasSubstr(test.error)));
    }
}

/// Clones its object, once, as its first frame begins; so does each copy, in the same frame.
struct Offshoot : Behaviour {
    void OnBegin() override { Clone(Ref<SceneObject>(Owner())); }

    static void Describe(Core::TypeBuilder<Offshoot>& type) { type.Name("CloneTest.Offshoot").Base<Behaviour>(); }
};
REGISTER_TYPE(Offshoot);

/// Makes something in one of its hooks, in the way that the test sets: six clones of its own object, two objects
/// with a Mourner each, a Mourner more on its object, or a load of the next scene.
struct Mourner : Behaviour {
    enum class Way { Clone, Create, Give, Load };
    static inline Way way = Way::Clone;

    void Mourn(std::string_view at) {
        if (hook != at) return;
        const Ref<SceneObject> self = Owner();
        switch (way) {
            case Way::Clone:
                for (int i = 0; i < 6; ++i) Clone(self);
                return;
            case Way::Create:
                for (int i = 0; i < 2; ++i) SceneObject::Create("Mourning")->AddComponent<Mourner>()->hook = hook;
                return;
            case Way::Give: self->AddComponent<Mourner>()->hook = hook; return;
            case Way::Load: Scenes::Load("Test"); return;
        }
    }
    void OnDeactivate() override { Mourn("OnDeactivate"); }
    void OnTeardown() override { Mourn("OnTeardown"); }

    static void Describe(Core::TypeBuilder<Mourner>& type) {
        type.Name("CloneTest.Mourner").Base<Behaviour>().Field("hook", &Mourner::hook);
    }

    std::string hook;
};
REGISTER_TYPE(Mourner);

// Teardown hooks that made objects would keep a dying world alive, each new object's teardown making more.
TEST_F(CloneTest, AWorldBeingTornDownMakesNothingWhileOneObjectDestroyedMayStillCloneItself) {
    const std::pair<Mourner::Way, const char*> ways[] = {
        {Mourner::Way::Clone, "/Mourner cannot be cloned while the world is being torn down"},
        {Mourner::Way::Create, "Mourning cannot be made while the world is being torn down"},
        {Mourner::Way::Give, "/Mourner cannot be given a CloneTest.Mourner while the world is being torn down"},
        {Mourner::Way::Load, "The scene 'Test' cannot be loaded while the world is being torn down"},
    };
    for (const auto& [way, error] : ways) {
        Mourner::way = way;
        for (const char* hook : {"OnDeactivate", "OnTeardown"}) {
            for (const char* teardown : {"a scene change", "a restart of the loop"}) {
                SCOPED_TRACE(fmt::format("{}, {}, {}", error, hook, teardown));
                LoadSceneText(fmt::format(
                    "objects: [{{name: Mourner, components: [{{CloneTest.Mourner: {{hook: {}}}}}]}}]", hook));
                if (std::string_view(teardown) == "a scene change") {
                    LoadSceneText("objects: []");
                } else {
                    RestartLoop();
                }
                Step();
                EXPECT_THAT(FindComponents<Mourner>(), IsEmpty());
                EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(error)));
            }
        }
    }
    // An object destroyed in a living world is no teardown: its hook may clone it.
    Mourner::way = Mourner::Way::Clone;
    LoadSceneText("objects: [{name: Mourner, components: [{CloneTest.Mourner: {hook: OnTeardown}}]}]");
    DestroyNow(FindObject("/Mourner"));
    EXPECT_EQ(FindComponents<Mourner>().size(), 6U);
    LoadSceneText("objects: []");
    EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("cannot be cloned while the world is being torn down")));
}

/// A line of objects named A, `depth` deep with the one at the bottom, as an object of a file.
std::string LineOfObjects(int depth, const std::string& bottom) {
    std::string text;
    for (int i = 1; i < depth; ++i) text += "{name: A, children: [";
    text += bottom;
    for (int i = 1; i < depth; ++i) text += "]}";
    return text;
}

// However a tree grows deeper, it stops at its depth; and every walk over a tree that deep works in every build.
TEST_F(CloneTest, TreesStopAtAThousandObjectsDeepHoweverTheyGrow) {
    Maker::way = Maker::Way::CloneItselfBelow;
    Maker::hook = "OnBegin";
    LoadSceneText("objects: [{name: Root, components: [CloneTest.Maker]}]");
    Step();
    const Ref<SceneObject> root = FindObject("/Root");
    EXPECT_EQ(Testing::TreeDepth(root->GetTransform()), 1000);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(") cannot be cloned below /Root/Root(Clone)/")));
    Transform* deepest = &root->GetTransform();
    while (deepest->ChildCount() > 0) deepest = &deepest->Child(0);
    EXPECT_EQ(deepest->Depth(), 1000U);
    EXPECT_EQ(deepest->Owner().Path().size(), 5 + 999 * 12);

    // Each file nests only a few dozen objects deep, but a line of templates, each at the bottom of the one before,
    // does not.
    for (int i = 1; i <= 25; ++i) {
        WriteAsset(fmt::format("Deep/Line{}.yaml", i),
                   "object: " + LineOfObjects(50, i < 25 ? fmt::format("{{template: Deep/Line{}}}", i + 1) : "{}"));
    }
    const Ref<SceneObject> pair = SceneObject::Create("Pair");
    SceneObject::Create("Low", pair->GetTransform());
    const Ref<Transform> onTheLast = *deepest;
    const Ref<Transform> aboveTheLast = deepest->Parent();
    const std::pair<std::function<void()>, const char*> ways[] = {
        {[&] { SceneObject::Create("Leaf", onTheLast); }, "Leaf cannot be made below /Root/Root(Clone)/"},
        {[&] { Clone(pair, aboveTheLast); }, "/Pair cannot be cloned below /Root/Root(Clone)/"},
        {[&] { pair->GetTransform().SetParent(aboveTheLast); }, "/Pair cannot become a child of /Root/Root(Clone)/"},
        {[&] { LoadSceneText("objects: [{template: Deep/Line1}]"); }, "A cannot be made below /A/A/A/"},
    };
    for (const auto& [grow, error] : ways) {
        EXPECT_THAT(grow, testing::ThrowsMessage<std::exception>(
                              testing::AllOf(HasSubstr(error), HasSubstr("trees are at most 1000 objects deep"))));
    }
    EXPECT_EQ(pair->GetTransform().Depth(), 1U);

    // The walks that go down the whole tree: a copy, a switch off and on, and a scene change.
    Maker::hook.clear();
    EXPECT_EQ(Testing::TreeDepth(Clone(root)->GetTransform()), 1000);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(onTheLast->Owner().IsActive());
    LoadSceneText("objects: []");
    EXPECT_FALSE(onTheLast);
}

struct WorldBoundTest : Testing::EngineTest {
    static constexpr std::size_t kMost = 20;

    WorldBoundTest() { Bound(kMost); }

    void Bound(std::size_t most, std::size_t mostComponents = ProjectSettings().mostComponents) {
        WriteAsset("project.yaml", fmt::format("mostObjects: {}\nmostComponents: {}", most, mostComponents));
        RestartLoop();
    }

    static std::size_t Objects() { return World::Current().ObjectCount(); }
    static std::size_t Components() { return World::Current().ComponentCount(); }
};

// Every object counts from its making until its memory is freed at the end of the frame, however it was made.
TEST_F(WorldBoundTest, EveryObjectCountsFromItsMakingUntilItIsFreedHoweverItWasMade) {
    struct Case {
        Maker::Way way;
        const char* hook;
        const char* error;
    };
    const Case cases[] = {
        {Maker::Way::CreateWithMaker, "OnFrame", "Making Made would take the world past 20 objects"},
        {Maker::Way::CloneAndDestroy, "OnBegin", "Cloning /Root(Clone) would take the world past 20 objects"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.error);
        Maker::way = test.way;
        Maker::hook = test.hook;
        // A scene is read before the one before it goes, so a full world must be emptied first.
        LoadSceneText("objects: []");
        Step();
        LoadSceneText("objects: [{name: Root, components: [CloneTest.Maker]}]");
        Step(6);
        EXPECT_LE(Objects(), kMost);
        const std::vector<std::string> errors = log.TakeErrors();
        EXPECT_FALSE(errors.empty());
        EXPECT_THAT(errors, testing::Each(HasSubstr(test.error)));
    }

    Maker::hook.clear();
    LoadSceneText("objects: []");
    Step();
    LoadSceneText("objects: [{name: Root}]");
    const std::string crowd =
        fmt::format("objects: [{}]", fmt::join(std::vector<std::string>(kMost + 1, "{name: Crowd}"), ", "));
    EXPECT_THAT([&] { LoadSceneText(crowd); }, testing::ThrowsMessage<AssetError>(HasSubstr(
                                                   "Test.yaml:1: Making Object would take the world past 20 objects")));
    EXPECT_TRUE(FindObject("/Root"));

    LoadSceneText("objects: []");
    while (Objects() < kMost) SceneObject::Create("Filler");
    const auto oneMore = [] { SceneObject::Create("One more"); };
    const auto refused = testing::ThrowsMessage<Core::InvalidOperationError>(
        HasSubstr("Making One more would take the world past 20 objects, its most (mostObjects in project.yaml)"));
    EXPECT_THAT(oneMore, refused);
    DestroyNow(FindObject("Filler"));
    EXPECT_THAT(oneMore, refused);
    Step();
    EXPECT_NO_THROW(oneMore());
}

// Twenty behaviours that each copy their object, all twenty with it, every frame.
TEST_F(WorldBoundTest, ComponentsCountTowardABoundOfTheirOwn) {
    Bound(1000, 100);
    Maker::way = Maker::Way::CloneItself;
    Maker::hook = "OnFrame";
    LoadSceneText(fmt::format("objects: [{{name: Root, components: [{}]}}]",
                              fmt::join(std::vector<std::string>(20, "CloneTest.Maker"), ", ")));
    Step(3);
    EXPECT_LE(Components(), 100U);
    EXPECT_GT(Components(), 100U - 21);
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_FALSE(errors.empty());
    EXPECT_THAT(errors, testing::Each(HasSubstr("Cloning /Root")));
    EXPECT_THAT(errors, testing::Each(HasSubstr(
                            "would take the world past 100 components, its most (mostComponents in project.yaml)")));
    Maker::hook.clear();
    const Ref<SceneObject> root = FindObject("/Root");
    while (Components() < 100) root->AddComponent<Maker>();
    EXPECT_THAT([&] { root->AddComponent<Maker>(); },
                testing::ThrowsMessage<Core::InvalidOperationError>(
                    HasSubstr("Giving /Root a CloneTest.Maker would take the world past 100 components")));
}

// The worst that a scene can do at the defaults: a thousand behaviours on one object, each of which copies the object
// every frame, would make 1,001,000 components in the first frame and a thousand times more in the next.
TEST_F(WorldBoundTest, AtTheDefaultsAWorldHoldsAtMostAHundredThousandObjectsAndFourHundredThousandComponents) {
    WriteAsset("project.yaml", "{}");
    RestartLoop();
    EXPECT_EQ(loop->Project().mostObjects, 100000U);
    EXPECT_EQ(loop->Project().mostComponents, 400000U);
    Maker::way = Maker::Way::CloneItself;
    Maker::hook = "OnFrame";
    LoadSceneText(fmt::format("objects: [{{name: Root, components: [&maker CloneTest.Maker, {}]}}]",
                              fmt::join(std::vector<std::string>(999, "*maker"), ", ")));
    Step();
    EXPECT_LE(Objects(), 100000U);
    EXPECT_LE(Components(), 400000U);
    EXPECT_GT(Components(), 400000U - 1001);
    EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("would take the world past 400000 components")));
}

// A copy of a copy is named as the copy is, so that a line of generations keeps names of the original's length.
TEST_F(WorldBoundTest, ALineOfCopiesOfCopiesEndsAtTheBoundWithShortNames) {
    Bound(20000);
    LoadSceneText("objects: [{name: Bud, components: [CloneTest.Offshoot]}]");
    Step();
    EXPECT_EQ(Objects(), 20000U);
    std::size_t longest = 0;
    for (const Ref<SceneObject>& root : RootObjects()) longest = std::max(longest, root->Name().size());
    EXPECT_EQ(longest, std::string("Bud(Clone)").size());
    EXPECT_TRUE(FindObject("/Bud(Clone)"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("Cloning /Bud(Clone) would take the world past 20000 objects")));
}

// Eight templates, each of which clones the next six times as it is created, would make 335,923 objects.
TEST_F(WorldBoundTest, TemplatesThatFanOutEndAtTheBound) {
    Bound(10000);
    for (int i = 1; i < 8; ++i) {
        std::string copiers;
        for (int k = 0; k < 6; ++k)
            copiers += fmt::format("{{CloneTest.Copier: {{model: Fan/T{}, place: $self}}}}, ", i + 1);
        WriteAsset(fmt::format("Fan/T{}.yaml", i), fmt::format("object: {{name: T{}, components: [{}]}}", i, copiers));
    }
    WriteAsset("Fan/T8.yaml", "object: {name: T8}");
    LoadSceneText("objects: [{template: Fan/T1}]");
    EXPECT_EQ(Objects(), 10000U);
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_FALSE(errors.empty());
    EXPECT_THAT(errors, testing::Each(HasSubstr("would take the world past 10000 objects")));
}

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
