#include "game/characters/character_model.h"

#include "support/engine_test.h"

namespace Game {
namespace {

using namespace Engine;

class CharacterModelTest : public Testing::EngineTest {};

TEST_F(CharacterModelTest, AModelThatIsItsOwnSkinMakesOneCopyAndRefusesTheNext) {
    LoadSceneText("objects: [{name: Robot, components: [{CharacterModel: {Modles: [$self]}}]}]");
    Step();
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(
                    "/Robot/Robot(Clone) cannot be cloned while /Robot/Robot(Clone) is being made from /Robot,")));
    EXPECT_EQ(FindComponents<CharacterModel>(Inactive::Include).size(), 2U);
}

// Each skin drawn here is either the robot or the tree around it, whose copy brings another model that draws again.
// With a character controller beside it, every copy also costs the physics a body.
TEST_F(CharacterModelTest, ModelsWhoseSkinsHoldThemStopAtTheFirstCopyThatWouldCloneItself) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        RestartLoop(seed);
        LoadSceneText(R"(objects:
          - name: Holder
            id: holder
            children:
              - name: Robot
                components: [{Game.CharacterModel: {Modles: [$self, $holder]}}]
              - components: [Engine.CharacterController])");
        Step();
        const std::vector<std::string> errors = log.TakeErrors();
        EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
        EXPECT_THAT(errors, testing::Each(testing::HasSubstr("is being made")));
        EXPECT_LE(FindComponents<CharacterModel>(Inactive::Include).size(), 3U);
    }
}

}  // namespace
}  // namespace Game
