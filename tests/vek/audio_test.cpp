/*
 * Plays clips through a manager's named channels, records the mixer and tells by the loudest
 * sample which clip was heard. The clips hold one constant level, so a peak near 2000 stands for
 * the clip of that level. LoudestIn both advances time and takes the recording, so its calls also
 * mark the stretches being compared.
 */
#include <algorithm>

#include "platform/audio/mixer.h"
#include "support/engine_test.h"
#include "vek/stage/audio_manager.h"

namespace {

using namespace Engine;
using namespace Vek::Stage;
using namespace std::chrono_literals;

class AudioChannelTest : public Testing::EngineTest {
protected:
    AudioChannelTest() {
        LoadSceneText(R"(
objects:
  - name: Audio
    components: [AudioManager]
    children: [{name: Music, components: [AudioSourceCtrl]}, {name: Other}]
)");
        Mixer::Get().StartRecording();
    }

    /// A twentieth of a second at one level.
    static std::shared_ptr<Sound> Hum(std::int16_t level) {
        return std::make_shared<Sound>(std::vector(Sound::kFrameRate / 20 * Sound::kChannels, level));
    }
    int LoudestIn(Duration time) {
        Play(time);
        return std::ranges::max(Mixer::Get().TakeRecording());
    }
};

TEST_F(AudioChannelTest, OneShotsKeepTheirDistanceOnEachChannel) {
    AudioManager& audio = *AudioManager::Ins;
    audio.PlayOneShot(Hum(1000), "Steps");
    // The shot is swallowed, but asking for the unknown channel has already created it under the
    // manager.
    EXPECT_EQ(LoudestIn(0.5s), 0) << "The first half second counts as after a shot";
    EXPECT_TRUE(FindObject("/Audio/Steps"));

    audio.PlayOneShot(Hum(1000), "Steps");
    EXPECT_NEAR(LoudestIn(0.3s), 1000, 10);
    // Just 0.3 s have passed since the last shot on this channel, so the 4000 is dropped, while
    // "Voices" keeps its own time and sounds. After another 0.2 s the half second is over and the
    // 3000 is heard.
    audio.PlayOneShot(Hum(4000), "Steps");
    audio.PlayOneShot(Hum(2000), "Voices");
    EXPECT_NEAR(LoudestIn(0.2s), 2000, 10);
    audio.PlayOneShot(Hum(3000), "Steps");
    EXPECT_NEAR(LoudestIn(0.2s), 3000, 10);
}

TEST_F(AudioChannelTest, ALoopIsStartedOnlyByAnotherClip) {
    AudioManager& audio = *AudioManager::Ins;
    const auto tune = Hum(1000);
    audio.PlayAudioLoop(tune, "Music");
    // The clip lasts 0.05 s, so hearing it after a whole second proves that it loops.
    LoudestIn(1s);
    EXPECT_NEAR(LoudestIn(0.1s), 1000, 10);

    Find<AudioSourceCtrl>("/Audio/Music")->Stop();
    // The channel still remembers this clip, so asking for it again does not restart it even after
    // Stop.
    audio.PlayAudioLoop(tune, "Music");
    EXPECT_EQ(LoudestIn(0.1s), 0);
    audio.PlayAudioLoop(Hum(2000), "Music");
    EXPECT_NEAR(LoudestIn(0.1s), 2000, 10);
}

TEST_F(AudioChannelTest, APlayerSoundsOnItsSwitchWhileThereIsAManager) {
    const auto player = Spawn<AudioSourcePlayer>();
    player->OnActivateClip = Hum(1000);
    player->OnDeactivateClip = Hum(2000);
    // This gets past the first half second, in which a shot would be dropped.
    Play(1s);
    player->SetEnabled(false);
    EXPECT_NEAR(LoudestIn(1s), 2000, 10);
    player->SetEnabled(true);
    EXPECT_NEAR(LoudestIn(1s), 1000, 10);

    // With the manager gone, the switch must pass in silence and without failing.
    DestroyNow(FindObject("Audio"));
    player->SetEnabled(false);
    EXPECT_EQ(LoudestIn(1s), 0);
}

TEST_F(AudioChannelTest, TwoChannelsOfOneNameAreAnError) {
    LoadSceneText(R"(
objects:
  - components: [AudioManager]
    children: [{name: Twin, components: [AudioSourceCtrl]}, {name: Twin, components: [AudioSourceCtrl]}]
)");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("same key")));
}

}  // namespace
