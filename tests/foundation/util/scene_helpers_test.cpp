#include "foundation/util/dont_destroy.h"
#include "foundation/util/layer_util.h"
#include "foundation/util/require_components.h"
#include "foundation/util/scene_object_extension.h"
#include "foundation/util/transform_extension.h"
#include "support/engine_test.h"
#include "support/is_near.h"

namespace {

using namespace Engine;
using namespace Tarn::Util;
using Testing::IsNear;

struct SceneHelpersTest : Testing::EngineTest {
    SceneHelpersTest() {
        LoadSceneText(R"(
objects:
  - name: A
    position: [1, 2, 3]
    rotation: [20, 50, 10]
    scale: [0.5, 1, 4]
    children:
      - {name: Hidden, active: false, children: [{name: Hand, components: [DontDestroy]}]}
      - {name: B, scale: 2, children: [{name: Hand, position: [1, 1, 1]}]}
)");
        top = FindObject("A");
        hand = FindObject("/A/B/Hand")->GetTransform();
    }

    Ref<SceneObject> top;
    Ref<Transform> hand;
};

TEST_F(SceneHelpersTest, SettingOneComponentKeepsTheOthers) {
    const Vector3 before = hand->Position();
    TransformExtension::SetPositionX(*hand, 9);
    EXPECT_TRUE(IsNear(hand->Position(), {9, before.y, before.z}));

    const Quaternion turned = hand->Rotation();
    TransformExtension::SetRotationW(*hand, 0.25F);
    EXPECT_NEAR(TransformExtension::GetRotationW(*hand), 0.25, 1e-5);
    EXPECT_NEAR(TransformExtension::GetRotationY(*hand), turned.y, 1e-5);

    EXPECT_EQ(TransformExtension::CounteractLocalScale(*hand), Vector3(1, 0.5F, 0.125F));
}

TEST_F(SceneHelpersTest, NameSearchesSkipInactiveObjectsButComponentSearchesDoNot) {
    EXPECT_EQ(TransformExtension::FindInAllChild(top->GetTransform(), "Hand"), hand);
    EXPECT_EQ(TransformExtension::FindInAllChildFuzzy(top->GetTransform(), "an"), hand);
    EXPECT_EQ(SceneObjectExtension::SearchComponent<Transform>(*top, "Hand")->Owner().Path(), "/A/Hidden/Hand");
}

TEST_F(SceneHelpersTest, AChainOfChildrenKeepsEmptyNamesAndStaysAtTheOrigin) {
    const auto chain = SceneObjectExtension::CreateChild(*top, "a//b");
    EXPECT_EQ(chain.back()->Path(), "/A/a//b");
    EXPECT_EQ(SceneObjectExtension::Depth(*chain.back()), 3);
    EXPECT_TRUE(IsNear(chain.back()->GetTransform().Position(), {}));
}

TEST_F(SceneHelpersTest, TheLastLayerWorksLikeAnyOther) {
    const LayerSet mask = LayerUtil::Create(std::vector{2, -1});
    SceneObjectExtension::SetLayerRecursion(*top, mask);
    const SceneObject& hidden = top->GetTransform().Find("Hidden/Hand")->Owner();
    EXPECT_EQ(hidden.Layer(), 31);
    EXPECT_TRUE(SceneObjectExtension::ContainLayer(hidden, mask));
    EXPECT_FALSE(SceneObjectExtension::ContainLayer(hidden, 31));
    EXPECT_EQ(LayerMaskExtension::MaskToString(LayerMaskExtension::AddToMask(mask, {"UI"})), "UI, Character");
    EXPECT_EQ(LayerUtil::NameToMask({"No such layer"}).value, 0);
}

TEST_F(SceneHelpersTest, AnEmptyMaskIsLoggedForEachObjectAndMovesNone) {
    SceneObjectExtension::SetLyaerRecursion(*top, 4);
    SceneObject& b = top->GetTransform().Find("B")->Owner();
    const std::pair<std::function<void()>, std::size_t> cases[] = {
        {[&] { SceneObjectExtension::SetLayer(*top, {}); }, 1},
        {[&] { SceneObjectExtension::SetLayerRecursion(b, {}); }, 2},
        {[&] { SceneObjectExtension::SetLayerRecursion(*top, {}); }, 5},
    };
    for (const auto& [set, lines] : cases) {
        set();
        EXPECT_THAT(log.TakeErrors(),
                    testing::AllOf(testing::SizeIs(lines), testing::Each("获取layermask的序号时出错")));
    }
    for (const auto& each : top->GetComponentsInChildren<Transform>(Inactive::Include)) {
        EXPECT_EQ(each->Owner().Layer(), 4) << each->Owner().Path();
    }
}

struct Needy : Behaviour {
    static void Describe(Core::TypeBuilder<Needy>& type) {
        const std::vector types{&Core::TypeOf<DontDestroy>(), &Core::TypeOf<Transform>()};
        type.Mark(RequireComponents(types)).Mark(RequireOneOfComponents(types));
    }
};

TEST_F(SceneHelpersTest, RequirementsAreCheckedInTheirOrder) {
    const Core::Type& needy = Core::TypeOf<Needy>();
    EXPECT_FALSE(RequireComponents::Check(needy, *top));
    EXPECT_EQ(RequireOneOfComponents::Find(needy, *top), &top->GetTransform());

    const Ref<DontDestroy> keeper = SceneObjectExtension::GetOrAddComponent<DontDestroy>(*top);
    EXPECT_TRUE(RequireComponents::Check(needy, *top));
    EXPECT_EQ(RequireOneOfComponents::Find(needy, *top), keeper);

    Step();
    LoadSceneText("objects: []");
    EXPECT_TRUE(hand);
}

}  // namespace
