/*
 * Judges sound by the loudness of the rendered mix. The engine runs in loopback, so a test pulls
 * samples with Render at its own pace, and audio time moves on with what is rendered. Most checks
 * compare a loudness with an earlier one or with a small silence threshold.
 */
#include "engine/audio/Audio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "playtest/LogRecorder.h"

#include <gtest/gtest.h>

namespace {

/// Listens to the real mix.
class AudioTest : public testing::Test {
protected:
    /// The root mean square of the left and the right channel over the next `seconds`.
    static Vector2 Loudness(float seconds) {
        Audio::Instance->Render(0.05f);  // The mixer glides to a new gain.
        const std::vector<float> mix = Audio::Instance->Render(seconds);
        Vector2 sum;
        // Samples alternate left and right, so even indices add to x and odd ones to y. Each
        // channel therefore has half the samples, which the division below allows for.
        for (size_t i = 0; i < mix.size(); ++i) sum[int(i % 2)] += mix[i] * mix[i];
        return glm::sqrt(sum / float(mix.size() / 2));
    }

    // Starting the clip anew for each measurement makes the loudnesses cover the same stretch, so
    // their ratios show the changed setting alone.
    Vector2 Replay() {
        source.Play();
        return Loudness(0.4f);
    }

    static constexpr float silence = 1e-4f;

    // Declared before the source, because the node that holds the source needs a running engine.
    Engine engine{{.audioLoopback = true}};
    AudioSource& source = Node::Create("Source").Add<AudioSource>();
};

TEST_F(AudioTest, VolumeFilterAndPlaceShapeWhatIsHeard) {
    source.clip = AudioClip::Load("loop/fuse_0");
    const float plain = Replay().x;
    // Later checks divide by this loudness, so a silent clip has to stop the test here.
    ASSERT_GT(plain, 0.003f);

    Audio::Instance->listenerVolume = 0.5f;
    EXPECT_NEAR(Replay().x / plain, 0.5f, 0.05f);
    source.ignoreListenerVolume = true;
    EXPECT_NEAR(Replay().x / plain, 1, 0.05f);
    source.lowPassCutoff = 200;
    EXPECT_LT(Replay().x / plain, 0.4f);
    source.lowPassCutoff = AudioSource::unfiltered;

    // The listener faces +x, which puts -z on its right.
    Audio::Instance->listener = Node::Create("Ears");
    Audio::Instance->listener->LookAt(Axis::right);
    source.positional = true;
    source.node().SetPosition({0, 0, -source.minDistance});
    const Vector2 near = Replay();
    EXPECT_GT(near.y, 2 * near.x);
    source.node().SetPosition({0, 0, -4 * source.minDistance});
    // Loudness falls with the inverse of distance: four times minDistance leaves a quarter of what
    // is heard at minDistance.
    EXPECT_NEAR(Replay().y / near.y, 0.25f, 0.05f);
    Audio::Instance->muted = true;
    EXPECT_LT(Replay().y, silence);
}

TEST_F(AudioTest, MusicStreamsPausesLoopsAndEnds) {
    source.clip = AudioClip::Load("music/menu_0");
    source.pitch = 8;
    source.Play();
    int slices = 0;
    // The higher pitch shortens the wait for the end. The limit of 300 slices, 30 s of mix, keeps
    // a track that never ends from hanging the test.
    for (; source.isPlaying() && slices < 300; ++slices) Audio::Instance->Render(0.1f);
    EXPECT_GT(slices, 10);
    ASSERT_FALSE(source.isPlaying());

    source.loop = true;
    source.Play();
    // One slice more than the whole track took, so the sound heard after resuming comes from a
    // second pass.
    Audio::Instance->Render(0.1f * float(slices + 1));
    source.Pause();
    EXPECT_LT(Loudness(0.1f).x, silence);
    source.Resume();
    EXPECT_GT(Loudness(0.1f).x, 0.005f);
    source.node().Destroy();
    EXPECT_LT(Loudness(0.1f).x, silence);
}

TEST_F(AudioTest, AFloodOfOneShotsOrABrokenClipLeavesALoopPlaying) {
    LogRecorder log;
    source.clip = AudioClip::Load("loop/engine_0");
    source.loop = true;
    source.Play();
    for (int i = 0; i < 200; ++i) source.PlayOneShot(AudioClip::Load("interface/click_select_0"));
    // The data starts like an Ogg file and then breaks off; the clip is reported in the log and
    // the loop must go on.
    source.PlayOneShot(std::make_shared<AudioClip>("noise", "OggS, but no more"));
    EXPECT_TRUE(log.Has("noise is broken"));
    Audio::Instance->Render(2);
    EXPECT_GT(Loudness(0.2f).x, 0.005f);
}

}  // namespace
