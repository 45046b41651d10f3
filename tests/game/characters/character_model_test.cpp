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

}  // namespace
}  // namespace Game
