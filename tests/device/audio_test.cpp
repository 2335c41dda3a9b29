/*
 * Plays short made-up clips through AudioCenterController and the AudioManager and checks clip
 * choice, overlap, fades, volume and the settings switches. Time moves only when a test advances
 * the loop, so fades and clip ends fall at known moments. Sources are reused, which is why fades
 * and waits must be tied to the sound they began with and not to the source. The last test reads
 * the real sound assets instead.
 */
#include "device/audio/audio_center_controller.h"
#include "device/audio/audio_manager.h"
#include "device/device_types.h"
#include "device/support/fake_feedback_settings.h"
#include "platform/engine/animation/motion_types.h"
#include "platform/engine/support/world_test.h"

namespace tessary::device {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SoundTest : public WorldTest {
 protected:
  SoundTest() { RegisterDeviceTypes(assets.Types()); }

  // Three clips of one second each.
  static Sound MakeSound() {
    auto sound = std::make_shared<AudioData>();
    // 100 samples at a rate of 100 last one second. All samples are 9000, so the output is a
    // steady level that can be measured at any point of the clip.
    for (int i = 0; i < 3; ++i) {
      sound->Variables.AudioClips.push_back(
          {std::make_shared<AudioClip>(std::vector<std::int16_t>(100, 9000), 100)});
    }
    sound->Variables.CustomSettings = true;
    return sound;
  }

  std::size_t Playing() const { return centre.GetAudioSourceComponentsPlaying().size(); }

  // The settings and the config come before the centre because it is built from them and, with
  // members destroyed in reverse order, goes first.
  FakeFeedbackSettings settings;
  AudioCenterConfig config;
  AudioCenterController centre{config, settings};
  Sound sound = MakeSound();
};

TEST_F(SoundTest, ChoosesClipsByTheSoundsBehaviour) {
  using enum MultipleClipBehaviour;
  // Each row lists the clip expected for the requests -1, 1, 2 and 5 in turn. Without custom
  // settings the first clip is played each time. PlayFirstOrSpecified takes -1 as the first clip
  // and holds 5 to the last index, 2. The ordered behaviours ignore the request; one wraps to 0
  // after the third clip and the other stays on it.
  const std::tuple<bool, MultipleClipBehaviour, std::vector<int>> cases[] = {
      {false, PlayInOrderAndLoop, {0, 0, 0, 0}},
      {true, PlayFirstOrSpecified, {0, 1, 2, 2}},
      {true, PlayInOrderAndLoop, {0, 1, 2, 0}},
      {true, PlayInOrderUntilManualReset, {0, 1, 2, 2}},
  };
  for (const auto& [custom, behaviour, expected] : cases) {
    // A new sound for each row, so that the place reached in the order does not carry over.
    sound = MakeSound();
    sound->Variables.CustomSettings = custom;
    sound->Variables.MultipleClips = behaviour;
    for (int play = 0; const int asked : {-1, 1, 2, 5}) {
      EXPECT_EQ(centre.PlayAudio(sound, asked)->Source().Clip,
                sound->Variables.AudioClips[expected[play++]].Clip);
    }
  }
}

TEST_F(SoundTest, ASoundThatIsPlayingAddsRestartsOrRefuses) {
  // By default plays of one sound overlap; the restart below brings all 21 down to one.
  for (int i = 0; i < 21; ++i) centre.PlayAudio(sound);
  EXPECT_EQ(Playing(), 21u);
  sound->Variables.ClipAlreadyPlaying = ClipIsAlreadyPlaying::Restart;
  centre.PlayAudio(sound);
  EXPECT_EQ(Playing(), 1u);
  sound->Variables.ClipAlreadyPlaying = ClipIsAlreadyPlaying::DoNotPlay;
  EXPECT_EQ(centre.PlayAudio(sound), nullptr);
  // A sound that is fading out no longer counts as playing, so DoNotPlay lets a new one start. At
  // 0.6s the 0.5s fade is over and the new one-second clip is still running.
  centre.FadeOutAudio(sound, 0.5s);
  EXPECT_NE(centre.PlayAudio(sound), nullptr);
  loop.Advance(0.6s);
  EXPECT_EQ(Playing(), 1u);
}

TEST_F(SoundTest, AFadeFollowsGameTimeAndStopsAtOnceWhenCancelled) {
  // Without looping, the one-second clip could end by itself and hide what the fade does.
  sound->Variables.Loop = true;
  AudioSourceComponent* source = centre.PlayAudio(sound);
  CancellationSource cancellation;
  const Task<> fade = centre.FadeOutAudioAsync(source, 1s, cancellation.Token());
  // The only source is already fading, so the fade for the whole centre is done at once. The
  // volume of 0.5 after half a second shows that the first fade kept its pace.
  EXPECT_TRUE(centre.FadeOutAudioAsync(5s).Succeeded());
  loop.Advance(0.5s);
  // With the time scale at 0, two more seconds leave the volume where it was.
  loop.SetTimeScale(0);
  loop.Advance(2s);
  EXPECT_NEAR(source->Source().Volume(), 0.5, 0.02);
  cancellation.Cancel();
  loop.RunFrame();
  // Cancelling ends the fade early with the source stopped, and its task still counts as
  // succeeded.
  EXPECT_TRUE(fade.Succeeded());
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundTest, AReusedSourceIsLeftAloneByTheFadeAndTheWaitOfItsLastSound) {
  const Task<> wait = centre.PlayAudioAsync(sound);
  centre.FadeOutAudio(0.2s);
  centre.StopAudio();
  AudioSourceComponent* reused = centre.PlayAudio(MakeSound());
  // Half a second is past the end of the old 0.2s fade but short of the clip's full second, so the
  // wait ended because of the stop, and a fade still at work would have lowered the new sound.
  loop.Advance(0.5s);
  EXPECT_TRUE(wait.Succeeded());
  EXPECT_TRUE(reused->IsPlaying());
  EXPECT_EQ(reused->Source().Volume(), 1);
}

TEST_F(SoundTest, EffectsSwitchedOffAreSilentInBothPlayers) {
  AudioOutput output;
  const auto level = [&] {
    std::array<float, 64> samples;
    output.Mix(samples);
    return samples.back();
  };
  settings.Sfx = false;
  loop.RunFrame();
  centre.PlayAudio(sound);
  sound->Play();
  EXPECT_EQ(level(), 0);
  settings.OnSfxEnabledChange.Raise(true);
  settings.OnMusicEnabledChange.Raise(false);
  // On a 16-bit scale 9000 is about 0.27, so a level above 0.5 needs both sounds together.
  // Switching music off must not touch them.
  EXPECT_GT(level(), 0.5);
}

TEST_F(SoundTest, ThePlayersHaveTheirOwnScalesOfVolume) {
  centre.SetChannelVolume(BaseAudioMixerGroups::Music, 0.5f);
  // The centre maps 0.5 to the middle of -80 to 0 decibels. The manager reads the same channel as
  // a gain, 10^(-40/20) = 0.01.
  EXPECT_EQ(centre.Mixer().Decibels("Music"), -40);
  EXPECT_NEAR(AudioManager::Instance().GetChannelVolume("Music"), 0.01, 1e-6);
  AudioManager::Instance().SetGlobalVolume(0);
  // Zero gain has no finite decibel value, so it stops at the floor of -80.
  EXPECT_EQ(centre.Mixer().Decibels("MasterVolume"), -80);
}

TEST_F(SoundTest, ADisposedCentreNoLongerFollowsTheSwitches) {
  loop.RunFrame();
  ASSERT_EQ(centre.Mixer().Decibels("Effect"), 0);
  centre.Dispose();
  settings.OnSfxEnabledChange.Raise(false);
  settings.OnMusicEnabledChange.Raise(false);
  EXPECT_EQ(centre.Mixer().Decibels("Effect"), 0);
  EXPECT_EQ(centre.Mixer().Decibels("Music"), 0);
  EXPECT_EQ(centre.PlayAudio(sound), nullptr);
}

TEST_F(SoundTest, ClipsPlaySoundsByKey) {
  RegisterMotionTypes(assets.Types());
  // The key is the category and the name joined by an underscore; the bare name "Win" is not found
  // and logs an error.
  assets.AddText("AudioDataReferences", R"(
      <AudioDataReferences><Reference Category="UI" Name="Win" AudioData="sounds/victory"/></AudioDataReferences>)");
  Build(R"(
      <Object>
        <ReferencesAudioPlayer/>
        <ClipPlayer AutoPlay="true">
          <AnimationClip><Call Method="Play" Argument="UI_Win"/><Call Method="Play" Argument="Win"/></AnimationClip>
        </ClipPlayer>
      </Object>)");
  loop.RunFrame();
  EXPECT_EQ(AudioManager::Instance().GetAudioSourceComponentsPlaying().size(), 1u);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Unable to find audio data with key Win")));
}

TEST_F(SoundTest, EveryShippedSoundIsCompleteAndDoesNotClick) {
  const auto sounds = assets.LoadAll<AudioData>("sounds");
  // An empty list would let the loop pass without checking anything.
  ASSERT_FALSE(sounds.empty());
  for (const Sound& shipped : sounds) {
    ASSERT_TRUE(shipped->VerifySetup());
    const auto samples = shipped->Variables.AudioClips.front().Clip->Samples();
    // A large jump from the last sample back to the first would be heard as a click when the clip
    // repeats.
    EXPECT_LT(std::abs(samples.back() - samples.front()), 1000) << shipped->AssetName();
  }
}

}  // namespace
}  // namespace tessary::device
