#include <limits>

#include "foundation/util/animation_extension.h"
#include "foundation/util/button_extension.h"
#include "foundation/util/curve_extension.h"
#include "foundation/util/mesh_filter_extension.h"
#include "foundation/util/nav_agent_extension.h"
#include "foundation/util/particle_system_extension.h"
#include "foundation/util/renderer_extension.h"
#include "foundation/util/scene_object_extension.h"
#include "foundation/util/sprite_render_extension.h"
#include "foundation/util/ui_rect_extension.h"
#include "support/engine_test.h"

namespace Tarn::Util {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using ComponentHelpersTest = Testing::EngineTest;

TEST_F(ComponentHelpersTest, StretchedRectangleIsResizedWithinItsAnchors) {
    LoadSceneText(R"(
objects:
  - components: [{UiRect: {size: [400, 200], offset: [1000, 0]}}]
    children:
      - {name: Inner, components: [{UiRect: {stretch: true}}]}
)");
    UiRect& rect = *Find<UiRect>("Inner");
    UiRectExtension::SetSize(rect, 100, 50);
    EXPECT_EQ(UiRectExtension::GetSize(rect), Vector2(100, 50));
    EXPECT_EQ(rect.AnchorMax(), Vector2::One());
    EXPECT_EQ(UiRectExtension::GetLeftBottonCorner(rect), Vector3(950, -25, 0));
    EXPECT_EQ(UiRectExtension::GetLeftTopCorner(rect), Vector3(950, 25, 0));
    EXPECT_EQ(UiRectExtension::GetRightTopCorner(rect, false), Vector3(50, 25, 0));
    EXPECT_EQ(UiRectExtension::GetRightBottonCorner(rect, false), Vector3(50, -25, 0));
}

TEST_F(ComponentHelpersTest, TurningTheCameraFlipsVisibility) {
    LoadSceneText(
        "objects: [{name: Box, position: [0, 0, 5], components: [{MeshRenderer: {mesh: {$type: BoxMesh}}}]}]");
    const Ref<Camera> camera = Spawn<Camera>();
    EXPECT_TRUE(RendererExtension::IsVisibleFrom(*Find<Renderer>("Box"), *camera));
    camera->GetTransform().SetEuler({0, 180, 0});
    EXPECT_FALSE(RendererExtension::IsVisibleFrom(*Find<Renderer>("Box"), *camera));
}

TEST_F(ComponentHelpersTest, BoundsGatherActiveDescendantsInWorldSpace) {
    for (const std::string kind : {"MeshRenderer", "MeshHolder"}) {
        const std::string box = "components: [{" + kind + ": {mesh: {$type: BoxMesh}}}]";
        LoadSceneText("objects: [{name: Top, position: [10, 0, 0], " + box + ", children: [" +
                      "{position: [0, 4, 0], scale: 2, " + box + "}, " + "{position: [0, -9, 0], active: false, " +
                      box + "}]}]");
        const SceneObject& top = *FindObject("Top");
        EXPECT_EQ(SceneObjectExtension::GetBounds(top), Bounds::FromCorners({9, -0.5F, -1}, {11, 5, 1})) << kind;

        const Vector3 ownCenter(kind == "MeshRenderer" ? 10 : 0, 0, 0);
        EXPECT_EQ(SceneObjectExtension::GetBounds(top, false), (Bounds{ownCenter, Vector3::One()})) << kind;
    }
}

TEST_F(ComponentHelpersTest, ObjectWithoutAShapeIsAPoint) {
    const Ref<SceneObject> object = SceneObject::Create();
    object->GetTransform().SetPosition({1, 2, 3});
    EXPECT_EQ(SceneObjectExtension::GetBounds(*object), (Bounds{{1, 2, 3}, {}}));

    const Ref<MeshHolder> empty = object->AddComponent<MeshHolder>();
    EXPECT_EQ(SceneObjectExtension::GetBounds(*object), (Bounds{{1, 2, 3}, {}}));
    EXPECT_THROW(Extension::MeshFilterExtension::GetBounds(*empty, false), Core::NullReferenceError);
}

TEST_F(ComponentHelpersTest, ColourSettersChangeOneThingEach) {
    SpriteRenderer& sprite = *Spawn<SpriteRenderer>();
    SpriteRenderExtension::SetColorR(sprite, 0.1F);
    SpriteRenderExtension::SetColorG(sprite, 0.2F);
    SpriteRenderExtension::SetColorB(sprite, 0.3F);
    SpriteRenderExtension::SetColorA(sprite, 2);
    EXPECT_EQ(sprite.color, Color(0.1F, 0.2F, 0.3F, 2));

    Button& button = *Spawn<Button>();
    ButtonExtension::SetNormalColor(button, Color::Red());
    ButtonExtension::SetHighLightedColor(button, Color::Green());
    ButtonExtension::SetPressedColor(button, Color::Blue());
    ButtonExtension::SetDisabledColor(button, Color::Black());
    EXPECT_EQ(button.Colors(), (StateColors{Color::Red(), Color::Green(), Color::Blue(), Color::Black()}));
}

TEST(CurveExtremesTest, FollowTheModeAndIgnoreTheScale) {
    RangeValue range(2, 7);
    range.minCurve = Curve::Line(0, -1, 1, 3);
    range.maxCurve = Curve::Line(0, 0.9F, 1, 0.2F);
    range.curveScale = 3;
    const std::tuple<RangeMode, float, float> cases[] = {{RangeMode::Constant, 7, 7},
                                                         {RangeMode::Curve, 0.2F, 0.9F},
                                                         {RangeMode::TwoCurves, -1, 3},
                                                         {RangeMode::TwoConstants, 2, 7},
                                                         {static_cast<RangeMode>(9), -1, -1}};
    for (const auto& [mode, least, greatest] : cases) {
        range.mode = mode;
        EXPECT_EQ(RangeCurveExtension::GetMinValue(range), least);
        EXPECT_EQ(RangeCurveExtension::GetMaxValue(range), greatest);
    }
    EXPECT_EQ(AnimationCurveExtension::GetMinValue({}), std::numeric_limits<float>::max());
    EXPECT_EQ(AnimationCurveExtension::GetMaxValue({}), std::numeric_limits<float>::lowest());
}

TEST_F(ComponentHelpersTest, ParticleTimeDependsOnEmissionLoopAndRate) {
    const std::pair<std::string, float> cases[] = {
        {"rate: 10", 6}, {"rate: 0", 3}, {"rate: [0, 10]", 3}, {"loop: true", -1}, {"loop: true, emitting: false", 0}};
    for (const auto& [settings, seconds] : cases) {
        LoadSceneText("objects: [{name: Puff, components: [{ParticleSystem: {duration: 5, startDelay: 1, " + settings +
                      ", lifetime: [1, 2]}}]}]");
        EXPECT_EQ(ParticleSystemExtension::GetTime(*Find<ParticleSystem>("Puff")), seconds) << settings;
    }
}

TEST_F(ComponentHelpersTest, EffectLastsAsLongAsItsLongestActivePart) {
    LoadSceneText(R"(
objects:
  - name: Effect
    children:
      - components: [{ParticleSystem: {loop: true}}]
      - {name: Long, components: [{ParticleSystem: {lifetime: 4}}, {TrailRenderer: {lifetime: 2}}]}
      - {active: false, components: [{ParticleSystem: {lifetime: 9}}, {TrailRenderer: {lifetime: 9}}]}
)");
    using SceneObjectExtension::GetParticleTime;
    using SceneObjectExtension::GetTraiRendererTime;
    EXPECT_EQ(GetParticleTime(*FindObject("Effect")), 4);
    EXPECT_EQ(GetParticleTime(*FindObject("Effect"), false), -1);
    EXPECT_EQ(GetParticleTime(*FindObject("Long"), false), 4);
    EXPECT_EQ(GetTraiRendererTime(*FindObject("Effect")), 2);
    EXPECT_EQ(GetTraiRendererTime(*FindObject("Effect"), false), 0);
}

TEST_F(ComponentHelpersTest, AgentArrivesHalfAUnitEarly) {
    NavAgent& agent = *Spawn<NavAgent>();
    agent.arrivalRadius = 1;
    agent.destination = Vector3(1.6F, 0, 0);
    EXPECT_FALSE(NavAgentExtension::IsArrive(agent));
    agent.GetTransform().SetPosition({0.2F, 0, 0});
    EXPECT_TRUE(NavAgentExtension::IsArrive(agent));
}

class Bell : public Behaviour {
public:
    void Ring() { ++rings; }
    static void Describe(Core::TypeBuilder<Bell>& type) { type.Base<Behaviour>().Method("Ring", &Bell::Ring); }

    int rings = 0;
};

class ClipHelpersTest : public Testing::EngineTest {
protected:
    ClipHelpersTest() {
        WriteAsset("Walk.yaml", "{$type: Clip, length: 4}");
        WriteAsset("Wave.yaml", "{$type: Clip, length: 4}");
        LoadSceneText("objects: [{name: Doll, components: [{ClipPlayer: {clip: Walk, clips: [Wave]}}]}]");
        player = Find<ClipPlayer>("Doll");
    }

    Ref<ClipPlayer> player;
};

TEST_F(ClipHelpersTest, EventsFireAtTheGivenTimeAndSpeed) {
    const Ref<Bell> bell = player->Owner().AddComponent<Bell>();
    AnimationExtension::AddEvent(*player, "Walk", "Ring", 2);
    AnimationExtension::AddEvent(*player, "Walk", "Ring", 3);
    AnimationExtension::RemoveEvent(*player, "Walk", "Ring");
    AnimationExtension::RemoveEvent(*player, "Walk", "Knock");
    AnimationExtension::SetTime(*player, 1);
    AnimationExtension::SetSpeed(*player, 2);
    Play(0.9s);
    EXPECT_EQ(bell->rings, 0);
    Play(0.2s);
    EXPECT_EQ(bell->rings, 1);
    EXPECT_THROW(AnimationExtension::AddEvent(*player, "Run", "Ring", 0), Core::KeyNotFoundError);
}

TEST_F(ClipHelpersTest, PlayingClipIsTheFirstOfTheHeaviest) {
    ClipState& wave = player->State("Wave");
    wave.enabled = true;
    wave.weight = 1;
    EXPECT_EQ(AnimationExtension::GetPlayingClip(*player), player->clip);
    wave.weight = 2;
    EXPECT_EQ(AnimationExtension::GetPlayingClip(*player), wave.clip);
    wave.enabled = player->DefaultState().enabled = false;
    EXPECT_EQ(AnimationExtension::GetPlayingClip(*player), nullptr);
}

}  // namespace
}  // namespace Tarn::Util
