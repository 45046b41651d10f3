#include "game/characters/character_model.h"

#include "support/engine_test.h"

namespace Game {
namespace {

using namespace Engine;

class CharacterModelTest : public Testing::EngineTest {};

TEST_F(CharacterModelTest, AModelThatIsItsOwnSkinStopsWithAnErrorInsteadOfNestingWithoutEnd) {
    LoadSceneText("objects: [{name: Robot, components: [{CharacterModel: {Modles: [$self]}}]}]");
    Step();
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("nest more than 8 deep")));
    const std::size_t models = FindComponents<CharacterModel>(Inactive::Include).size();
    EXPECT_GT(models, 1U);
    EXPECT_LE(models, 9U);
}

// Each skin drawn here is either the robot or the tree around it, whose copy brings more models that draw again.
TEST_F(CharacterModelTest, ModelsWhoseSkinsHoldThemStopWithAnErrorInsteadOfCopyingEverLargerTrees) {
    LoadSceneText(R"(objects:
      - name: Holder
        id: holder
        children:
          - name: Robot
            components: [{CharacterModel: {Modles: [$self, $holder]}}])");
    Step();
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("does one clone itself?")));
    // The clone under way when the count is passed still ends, and can at most double what there is.
    EXPECT_LT(FindComponents<CharacterModel>(Inactive::Include).size(), 40000U);
}

}  // namespace
}  // namespace Game
