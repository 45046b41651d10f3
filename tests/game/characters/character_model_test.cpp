#include "game/characters/character_model.h"

#include <fmt/core.h>

#include "support/engine_test.h"

namespace Game {
namespace {

using namespace Engine;

class CharacterModelTest : public Testing::EngineTest {};

// A skin that holds the model would hold a model that draws it again; with k models on the robot, each further copy
// would copy the copies before it as well.
TEST_F(CharacterModelTest, ModelsWhoseSkinHoldsThemAreRefusedAtOnceAndTheRobotStaysBare) {
    struct Case {
        const char* skin;
        const char* error;
    };
    const Case cases[] = {
        {"$self", "/Holder/Robot cannot be cloned while /Holder/Robot is being created,"},
        {"$holder", "/Holder cannot be cloned while /Holder/Robot is being created,"},
    };
    for (const Case& test : cases) {
        for (const int models : {1, 6, 50}) {
            SCOPED_TRACE(fmt::format("{} models drawing {}", models, test.skin));
            std::string components;
            for (int i = 0; i < models; ++i)
                components += fmt::format("{{Game.CharacterModel: {{Modles: [{}]}}}}, ", test.skin);
            LoadSceneText(fmt::format(R"(objects:
              - name: Holder
                id: holder
                children:
                  - name: Robot
                    components: [{}Engine.CharacterController])",
                                      components));
            Step();
            EXPECT_THAT(log.TakeErrors(),
                        testing::AllOf(testing::SizeIs(models), testing::Each(testing::HasSubstr(test.error))));
            EXPECT_EQ(FindObject("/Holder")->GetTransform().ChildCount(), 1);
            EXPECT_EQ(FindObject("/Holder/Robot")->GetTransform().ChildCount(), 0);
            EXPECT_EQ(FindComponents<CharacterModel>().size(), static_cast<std::size_t>(models));
        }
    }
}

}  // namespace
}  // namespace Game
