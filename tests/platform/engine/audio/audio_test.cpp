/*
 * Plays a clip of constant level and checks how long it lasts by the loop's clock and how loud it
 * comes out of the mix. Each expected level is the product of the clip's 0.5, the volume and the
 * gains.
 */
#include "platform/core/support/loop_test.h"
#include "platform/engine/audio/audio_source.h"

namespace tessary {
namespace {

class AudioTest : public LoopTest {
 protected:
  // One second at a steady half of the full scale.
  AudioTest() {
    source.Clip = std::make_shared<AudioClip>(std::vector<std::int16_t>(24000, 16384), 24000);
    source.Output = mixer.FindGroup("Effect");
  }

  static float LevelAfter(AudioOutput& output, Seconds time) {
    std::vector<float> samples(static_cast<std::size_t>(time.count() * AudioOutput::kSampleRate));
    output.Mix(samples);
    return samples.back();
  }

  AudioMixer mixer;
  AudioSource source;
};

TEST_F(AudioTest, ASourceKeepsTimeWithoutAnyOutput) {
  // At double pitch the clip lasts 0.5 s, so it still plays at 0.4 s and has ended at 0.6 s.
  source.Pitch = 2;
  source.Play();
  loop.Advance(0.4s);
  EXPECT_TRUE(source.IsPlaying());
  loop.Advance(0.2s);
  EXPECT_FALSE(source.IsPlaying());

  source.Loop = true;
  source.Play();
  loop.Advance(3s);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, TheMixFollowsVolumeGroupsPitchAndLoop) {
  AudioOutput output;
  source.Pitch = 2;
  source.SetVolume(0.5f);
  source.Play();
  EXPECT_NEAR(LevelAfter(output, 0.1s), 0.25, 1e-3);
  // Minus 20 dB is a tenth, so 0.25 becomes 0.025. Music is another group and changes nothing
  // here.
  mixer.SetDecibels("MasterVolume", -20);
  mixer.SetDecibels("Music", -80);
  EXPECT_NEAR(LevelAfter(output, 0.1s), 0.025, 1e-3);
  mixer.SetDecibels("Effect", -80);
  EXPECT_NEAR(LevelAfter(output, 10ms), 0, 1e-5);
  EXPECT_EQ(LevelAfter(output, 10ms), 0);
  mixer.SetDecibels("Effect", 20);
  // The clip ran on while muted: 0.52 s at double pitch is past its end.
  EXPECT_EQ(LevelAfter(output, 0.3s), 0);

  source.Loop = true;
  source.Play();
  // The master's tenth and the tenfold gain of Effect cancel out.
  EXPECT_NEAR(LevelAfter(output, 2s), 0.25, 1e-3);
  source.Stop();
  EXPECT_NEAR(LevelAfter(output, 10ms), 0, 1e-4);
}

}  // namespace
}  // namespace tessary
