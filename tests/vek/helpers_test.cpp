#include <limits>

#include "platform/canvas/text.h"
#include "support/engine_test.h"
#include "support/is_near.h"
#include "vek/array_ex.h"
#include "vek/stage/layer_mask_ex.h"
#include "vek/stage/random_util.h"
#include "vek/stage/scene_object_ex.h"
#include "vek/stage/transform_extend.h"
#include "vek/stage/ui_text_ex.h"
#include "vek/string_ex.h"
#include "vek/text_util.h"
#include "vek/type_extend.h"

namespace {

using namespace Engine;
using namespace Vek;
using namespace Vek::Stage;
using namespace std::chrono_literals;
using Core::TypeOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;
using testing::Pair;

TEST(TextUtilTest, ShortensNumbers) {
    const std::pair<double, const char*> cases[] = {{999, "999"},
                                                    {1000, "1,000"},
                                                    {1001, "1.00K"},
                                                    {15300, "15.3K"},
                                                    {153000, "153K"},
                                                    {999999, "1,000K"},
                                                    {1000500, "1.00M"},
                                                    {-1500, "1.50K"},
                                                    {1e18, "1,000T"},
                                                    {1.5e18, "1.50Aa"},
                                                    {1.5e93, "1.50Az"},
                                                    {1.5e96, "1.50Ba"},
                                                    {std::numeric_limits<double>::infinity(), "Infinity"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(TextUtil::ToShortString(value, false), text);
    EXPECT_EQ(TextUtil::ToShortString(0, true), "+0.00");
    EXPECT_EQ(TextUtil::ToShortString(-0.5, true), "-0.50");

    EXPECT_EQ(TextUtil::ToShortString(Core::BigInt(1000500), false), "1,001K");
    EXPECT_EQ(TextUtil::ToShortString(Core::BigInt(-12), true), "-12.0");
    EXPECT_EQ(TextUtil::ToShortString(Core::BigInt::Parse("25" + std::string(20, '0')), false), "2.50Ab");
    EXPECT_EQ(TextUtil::RateToString(0.256F), "26%");
}

TEST(SmallHelpersTest, SplitSearchAndTest) {
    EXPECT_THAT(StringEx::ToKVList("a=1;b=2=x", ';', '='), ElementsAre(Pair("a", "1"), Pair("b", "2")));
    EXPECT_THROW(StringEx::ToKVList("a=1;", ';', '='), Core::IndexError);

    EXPECT_EQ(StringEx::GetTypeByName("Core.Int32"), &TypeOf<int>());
    EXPECT_NE(StringEx::GetTypeByName("Vek.Stage.Pool"), nullptr);
    EXPECT_EQ(StringEx::GetTypeByName("Engine.Transform"), nullptr);

    EXPECT_EQ(ArrayEx::IndexOf(std::vector{4, 7, 7}, 7), 1);
    EXPECT_EQ(ArrayEx::IndexOf(std::vector{4}, 7), -1);
    EXPECT_TRUE(LayerMaskEx::Include(LayerSet{2}, 33));
    EXPECT_TRUE(RandomUtil::RandomRange(3, 1, 2));
    EXPECT_FALSE(RandomUtil::RandomRange(1, 1, 2));
}

struct Tuned {
    int level = 0;
};
REGISTER_TYPE(Tuned);

struct Row {
    int id = 0;
    int secret = 0;
    std::shared_ptr<std::string> note;

    static void Describe(Core::TypeBuilder<Row>& type) {
        type.Name("Tests.Row").Mark(Tuned{});
        type.Field("id", &Row::id).Mark(Tuned{1}).Mark(Tuned{2});
        type.Field("secret", &Row::secret).Private().Mark(Tuned{3});
        type.Field("note", &Row::note);
    }
};
REGISTER_TYPE(Row);

struct WideRow : Row {
    static void Describe(Core::TypeBuilder<WideRow>& type) { type.Name("Tests.WideRow").Base<Row>(); }
};
REGISTER_TYPE(WideRow);

TEST(TypeExtendTest, FindsMarkedMembersAndRelatedTypes) {
    EXPECT_EQ(TypeExtend::GetFieldsIsDefined<Tuned>(TypeOf<Row>()).size(), 2U);
    const auto inherited = TypeExtend::GetFieldsIsDefined<Tuned>(TypeOf<WideRow>());
    ASSERT_EQ(inherited.size(), 1U);
    EXPECT_EQ(inherited.begin()->second.at(1)->level, 2);

    EXPECT_THAT(TypeExtend::GetTypesIsDefined(TypeOf<Tuned>()), ElementsAre(&TypeOf<Row>(), &TypeOf<WideRow>()));
    EXPECT_THAT(TypeExtend::GetSubTypes(TypeOf<Row>()), ElementsAre(&TypeOf<WideRow>()));
    EXPECT_THAT(TypeExtend::GetSubTypes(TypeOf<WideRow>()), IsEmpty());
}

TEST(TypeExtendTest, OverrideValueCopiesTheChosenFieldsButNoNulls) {
    const Row old{.id = 4, .secret = 5};
    const auto copied = [&](TypeExtend::FieldAccess access) {
        WideRow row{{.note = std::make_shared<std::string>("kept")}};
        TypeExtend::OverrideValue(Core::Instance::Of(old), Core::Instance::Of(row), access);
        return std::tuple(row.id, row.secret, *row.note);
    };
    EXPECT_EQ(copied(TypeExtend::FieldAccess::Public), std::tuple(4, 0, "kept"));
    EXPECT_EQ(copied(TypeExtend::FieldAccess::NonPublic), std::tuple(0, 5, "kept"));
    EXPECT_EQ(copied(TypeExtend::FieldAccess::Any), std::tuple(4, 5, "kept"));
}

class SceneHelpersTest : public Testing::EngineTest {
protected:
    SceneHelpersTest() {
        for (const char* name : {"a", "b", "c"}) SceneObject::Create(name, grid);
    }

    Ref<Transform> grid = SceneObject::Create("Grid")->GetTransform();
};

TEST_F(SceneHelpersTest, UpdateChildClonesTheFirstRowAndHidesSpareOnes) {
    std::string updated;
    const auto note = [&](int index, Transform& row) { updated += std::to_string(index) + row.Owner().Name()[0]; };
    TransformExtend::UpdateChild(*grid, 5, note);
    EXPECT_EQ(updated, "0a1b2c3a4a");

    TransformExtend::UpdateChild(*grid, 1, note);
    EXPECT_EQ(grid->ChildCount(), 5);
    EXPECT_EQ(grid->GetComponentsInChildren<Transform>().size(), 2U);

    TransformExtend::UpdateChild(grid->Child(0), 5, note);
    EXPECT_EQ(grid->Child(0).ChildCount(), 0);
}

TEST_F(SceneHelpersTest, ChildrenAreVisitedFromTheLastAndDestroyedLaterOrAtOnce) {
    const auto label = grid->Child(0).Owner().AddComponent<Text>();
    std::vector<std::pair<int, bool>> visits;
    TransformExtend::ForeachChild<Text>(grid, [&](int index, Ref<Text> text) { visits.emplace_back(index, text); });
    EXPECT_THAT(visits, ElementsAre(Pair(2, false), Pair(1, false), Pair(0, true)));
    EXPECT_THAT(TransformExtend::GetChilds<Text>(*grid), ElementsAre(label));

    TransformExtend::DestoryAllChild(grid);
    EXPECT_EQ(grid->ChildCount(), 3);
    Step();
    EXPECT_EQ(grid->ChildCount(), 0);

    SceneObject::Create("d", grid);
    TransformExtend::DestoryAllChildImmediate(grid);
    EXPECT_EQ(grid->ChildCount(), 0);
    TransformExtend::DestoryAllChild({});
}

TEST_F(SceneHelpersTest, AResetKeepsOnlyTheRotationOfTheOldPlacement) {
    Transform& item = grid->Child(0);
    item.SetLocalPosition({1, 2, 3});
    item.SetLocalScale({2, 2, 2});
    item.SetLocalEuler({0, 30, 0});
    TransformExtend::ResetPosAndScale(item);
    EXPECT_EQ(item.LocalPosition(), Vector3());
    EXPECT_EQ(item.LocalScale(), Vector3::One());
    EXPECT_TRUE(IsNear(item.LocalEuler(), {0, 30, 0}));

    const Ref<Transform> holder = SceneObject::Create("Holder")->GetTransform();
    holder->SetPosition({5, 0, 0});
    holder->SetLocalScale({3, 3, 3});
    holder->SetEuler({0, 90, 0});
    TransformExtend::ResetPosAndScale(item, holder);
    EXPECT_EQ(item.Parent(), holder);
    EXPECT_TRUE(IsNear(item.Position(), {5, 0, 0}));
    EXPECT_EQ(item.LocalScale(), Vector3::One());
    EXPECT_TRUE(IsNear(item.Euler(), {0, 30, 0}));
}

TEST_F(SceneHelpersTest, RowsAreCentred) {
    const auto placed = [&](int count) {
        std::vector<float> xs;
        SceneObjectEx::CreatRow(grid->Child(0).Owner(), {10, 0, 0}, {2, 0, 0}, grid, count, 1,
                                [&](SceneObject& copy) { xs.push_back(copy.GetTransform().Position().x); });
        return xs;
    };
    EXPECT_THAT(placed(0), IsEmpty());
    EXPECT_THAT(placed(1), ElementsAre(10));
    EXPECT_THAT(placed(2), ElementsAre(10.5, 9.5));
    EXPECT_THAT(placed(3), ElementsAre(11, 10, 9));
}

TEST_F(SceneHelpersTest, EachCharacterRollsThroughTheDigitsOneAFrame) {
    const auto label = Spawn<Text>();
    const RoutineHandle roll = UITextEx::PlayRollAnim(*label, "4分");
    std::string shown;
    for (; roll.IsRunning(); Step()) shown += label->GetText() + " ";
    EXPECT_EQ(shown, "0分 1分 2分 3分 4分 5分 6分 7分 8分 9分 4分 40 41 42 43 44 45 46 47 48 49 4分 ");

    EXPECT_FALSE(UITextEx::PlayRollAnim(*label, "").IsRunning());
    EXPECT_EQ(label->GetText(), "4分");

    // Each run of the sequence rolls from the start.
    const auto rolls = UITextEx::GetRollAnimEnumerable(label, "7");
    for (int run = 0; run < 2; ++run) {
        label->StartRoutine(rolls());
        EXPECT_EQ(label->GetText(), "0");
        Play(0.5s);
        EXPECT_EQ(label->GetText(), "7");
    }
}

}  // namespace
