/*
 * Plays sounds through the mixer and judges them by the samples that come out. Most tests use
 * sounds of one constant level, so the level of the mix is the sum of the voices playing, each
 * times its volume. Listen records while the loop runs, and the fixture's source is the usual
 * voice. The remaining tests decode sound files, forge WAV headers and send the mix to a device
 * that writes to disk.
 */
#include <cstdlib>
#include <set>

#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/core/file.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::Each;

class AudioTest : public EngineTest {
protected:
    // Steps of 10 ms let the tests place the end of a sound to within one frame of the loop.
    AudioTest() { frameTime = 0.01; }

    /// A sound that stays at one level, so that the mix tells what is playing.
    static std::shared_ptr<Sound> Level(std::int16_t level, double seconds) {
        // The cast drops any part of a frame. A frame holds one sample for each channel, hence the
        // multiplication below.
        const auto frames = static_cast<std::size_t>(seconds * Sound::kFrameRate);
        return std::make_shared<Sound>(std::vector<std::int16_t>(frames * Sound::kChannels, level));
    }

    std::vector<std::int16_t> Listen(Duration time) {
        Mixer::Get().StartRecording();
        Play(time);
        std::vector<std::int16_t> heard = Mixer::Get().TakeRecording();
        // The matcher Each accepts an empty list, so without this check a recording of nothing
        // would pass every test.
        EXPECT_FALSE(heard.empty());
        return heard;
    }

    Ref<AudioSource> source = Spawn<AudioSource>();
};

TEST_F(AudioTest, TheMixHoldsALoopAndAOneShotTogether) {
    // The loop is shorter than the 0.1 s listened to, so it repeats several times, and a gap at
    // the seam would show as another level.
    source->sound = Level(1000, 0.03);
    source->loop = true;
    source->Play();
    EXPECT_THAT(Listen(0.1s), Each(1000));
    source->PlayOneShot(Level(200, 0.1));
    EXPECT_THAT(Listen(0.1s), Each(1200));
    source->volume = 0.5F;
    // Playing again replaces the running loop: 1000 at half volume is 500, while a second voice
    // beside the first would add to it.
    source->Play();
    EXPECT_THAT(Listen(0.1s), Each(500));

    // The one-shot also takes the volume of 0.5, so 200 becomes 100. It lasts exactly as long as
    // the first recording, and the second must be silent.
    source->PlayOneShot(Level(200, 0.1));
    DestroyNow(source->Owner());
    EXPECT_THAT(Listen(0.1s), Each(100)) << "The one-shot rings out, the loop does not";
    EXPECT_THAT(Listen(0.1s), Each(0));
}

TEST_F(AudioTest, WithoutADeviceASoundTakesItsRealTimeAtItsPitch) {
    Time::SetScale(0);
    source->sound = Level(1, 1);
    // One second at double pitch lasts 0.5 s. After 0.49 s one step is left, the paused second
    // uses up nothing, and the single step then ends the sound. The time scale of zero must not
    // hold it up.
    source->pitch = 2;
    source->Play();
    Play(0.49s);
    Mixer::Get().SetPaused(true);
    Play(1s);
    Mixer::Get().SetPaused(false);
    EXPECT_TRUE(source->IsPlaying());
    Step();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OfACrowdOnlyTheNearestFewAreHeard) {
    Spawn<Camera>();
    const std::shared_ptr<Sound> crack = Level(1000, 1);
    for (const float distance : {9, 5, 30, 0, 8, 5, 9, 5, 8}) {
        const Ref<AudioSource> tile = Spawn<AudioSource>();
        tile->GetTransform().SetPosition({distance, 0, 0});
        tile->range = 10;
        tile->PlayOneShot(crack);
    }
    // The tile at distance 0 gives the full 1000 and the three at 5, half the range, give 250
    // each, which makes 1750. Those at 8 and 9 add nothing although they are within the range of
    // 10.
    EXPECT_THAT(Listen(0.01s), Each(1000 + 3 * 250));
}

TEST_F(AudioTest, VariationStaysInItsRangeAndAPileUpDoesNotWrap) {
    source->sound = Level(1000, 1);
    // The variation only lowers the volume, by up to 0.2, so a level of 1000 lands between 800 and
    // 1000.
    source->volumeVariation = 0.2F;
    std::set<int> levels;
    for (int i = 0; i < 20; ++i) {
        source->Play();
        levels.insert(Listen(0.01s).front());
    }
    EXPECT_GT(levels.size(), 10U);
    EXPECT_THAT(levels, Each(testing::AllOf(testing::Ge(800), testing::Le(1000))));

    // At full volume the three add up to 90000, beyond the 16-bit limit of 32767. Wrapped around,
    // that would be 24464, so a result above 30000 shows that the mix was clamped.
    for (int i = 0; i < 3; ++i) source->PlayOneShot(Level(30000, 1));
    EXPECT_THAT(Listen(0.01s), Each(testing::Gt(30000)));
}

TEST_F(AudioTest, EachFormatDecodesToTheSameToneAndDamagedFilesAreErrors) {
    for (const std::string extension : {"wav", "ogg", "mp3"}) {
        SCOPED_TRACE(extension);
        const std::string file(
            Core::AsText(Core::File::ReadBytes(SourcePath("tests/fixtures/sounds/tone." + extension))));
        WriteAsset(extension + "/Tone." + extension, file);
        source->PlayOneShot(Resources::Load<Sound>(extension + "/Tone"));
        // The first tenth of a second is discarded, because lossy formats may begin with padding.
        Listen(0.1s);
        const std::vector<std::int16_t> heard = Listen(0.1s);
        int waves = 0;
        // Samples alternate between the two channels, so a step of 2 stays on one of them. Each
        // rise through zero counts as one wave, and 440 Hz for 0.1 s gives 44.
        for (std::size_t i = 2; i < heard.size(); i += 2) waves += heard[i - 2] < 0 && heard[i] >= 0 ? 1 : 0;
        EXPECT_NEAR(waves, 44, 1) << "440 Hz";
        EXPECT_NEAR(*std::max_element(heard.begin(), heard.end()), 16384, 1500);
        // Without this the rest of the tone would sound into the recording of the next format.
        source->Stop();

        WriteAsset(extension + "/Cut." + extension, file.substr(0, 12));
        WriteAsset(extension + "/Empty." + extension, "");
        // Garbled after a frame sync, where the source must still be closed: the leak checker sees it.
        WriteAsset(extension + "/Garbled." + extension, "\xFF\xFFssetErr");
        for (const char* name : {"/Cut", "/Empty", "/Garbled"}) {
            EXPECT_THROW(Resources::Load<Sound>(extension + name), AssetError) << name;
        }
    }
}

TEST_F(AudioTest, ASmallWavFileCannotClaimGigabytes) {
    const std::string file = Core::File::ReadText(Testing::SourcePath("tests/fixtures/sounds/tone.wav"));
    // In a plain 44-byte WAV header the sample rate is at byte 24 and the data length at byte 40,
    // both little-endian. The first forgery claims 1 Hz, which resampling would blow up
    // enormously, the second almost 2 GiB of data. The braced list keeps the zero bytes that would
    // end a literal.
    const std::tuple<std::size_t, std::string, const char*> forgeries[] = {{24, {1, 0, 0, 0}, "rate is too low"},
                                                                           {40, "\xF0\xFF\xFF\x7F", "cut short"}};
    for (const auto& [offset, claim, reason] : forgeries) {
        const std::string forged = std::string(file).replace(offset, claim.size(), claim);
        EXPECT_THAT([&] { Sound::Decode(Core::AsBytes(forged), Sound::Format::Wav); },
                    testing::ThrowsMessage<Core::FormatError>(testing::HasSubstr(reason)));
    }
}

TEST_F(AudioTest, AMissingDeviceMeansSilenceAndARealOneGetsTheMix) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_FALSE(Mixer::Get().OpenDevice());

    const std::filesystem::path output = dataFolder.Path() / "output.raw";
    // SDL reads these variables when it opens the device, so they are set before OpenDevice. Its
    // disk driver writes the raw samples to the named file.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    ASSERT_TRUE(Mixer::Get().OpenDevice());
    // Both bytes of 0x4141 are the same, so the count holds for either byte order. 0.05 s are 2205
    // frames, each with two channels of two bytes.
    source->PlayOneShot(Level(0x4141, 0.05));
    ASSERT_TRUE(AwaitWhilePlaying([this] { return !source->IsPlaying(); }));
    RestartLoop();
    const Core::Bytes played = Core::File::ReadBytes(output);
    EXPECT_EQ(std::count(played.begin(), played.end(), 0x41), 2205 * 4);
}

}  // namespace
}  // namespace Engine
