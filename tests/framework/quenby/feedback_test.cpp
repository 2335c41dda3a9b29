/*
 * Checks background music, sound actions and haptics by running them in a container with a fake
 * settings source and the desktop haptic device. Actions are written as markup, built into a Graph
 * and executed, and the results are read from the audio sources that are playing or from the
 * device's pulse event. Fades and delayed pulses move only with the loop, so the tests advance it
 * by chosen steps.
 */
#include "device/audio/audio_center_configurator.h"
#include "device/device_types.h"
#include "device/support/fake_feedback_settings.h"
#include "framework/quenby/feedback/audio_service.h"
#include "framework/quenby/feedback/background_music.h"
#include "framework/quenby/feedback/haptics_system.h"
#include "framework/quenby/support/quenby_test.h"

namespace tessary::quenby {
namespace {

using testing::ElementsAre;

// Gives an ActionList a component to live in, so that Execute can state the actions as child
// markup.
struct Graph : Component {
  void Describe(Fields& f) override { f("Actions", Actions); }
  ActionList Actions;
};

// Keeps no state: switching vibration only raises the change event, and GetSettingsData still
// returns the defaults. A listener learns the new value from the event alone.
struct VibrationSetting : ISettingsSystem {
  SettingsData GetSettingsData() const override { return {}; }
  void SetVibrationStateEnabled(bool on) override { OnSettingsDataChanged.Raise({on}); }
  void SetMusicVolume(float, bool) override {}
  void SetSoundVolume(float, bool) override {}
  void SetLanguage(std::string) override {}
};

class FeedbackTest : public QuenbyTest {
 protected:
  FeedbackTest() {
    device::RegisterDeviceTypes(assets.Types());
    assets.Types().Add<Graph>();
    builder.Register<device::FakeFeedbackSettings>().As<device::IFeedbackSettings>();
    builder.Register<device::BackgroundMusicSystem>();
    builder.Register<DesktopHapticDevice>().As<IHapticDevice>();
    builder.RegisterInstance<ISettingsSystem>(settings);
    builder.Register<HapticsSystem>().As<device::IHapticsSystem>();
    device::AudioCenterConfigurator().Configure(builder);
    Start();
  }

  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (const auto& source :
         scope->Resolve<device::AudioCenterController>().GetAudioSourceComponentsPlaying()) {
      names.push_back(source->GetAudioData()->AssetName());
    }
    return names;
  }

  // Returns when the action list has completed, which can be before the effects it started are
  // over.
  void Execute(const std::string& actions) {
    SceneObject& object = Build("<Graph>" + actions + "</Graph>");
    Await(FunctorUtils::ExecuteActions(object.RequireComponent<Graph>().Actions, {object}));
  }

  VibrationSetting settings;
};

TEST_F(FeedbackTest, ANewTrackFadesTheOldOneOutAndTheSameOnePlaysOn) {
  const auto ask = [&](const std::string& track) {
    Build(R"(<AutoPlayBackgroundMusic AudioData="sounds/)" + track + R"("/>)");
    loop.Advance(0.2s);
  };
  SceneObject& music = assets.Instantiate("device/BackgroundMusic");
  loop.RunFrame();
  ask("menu_music");
  ask("menu_music");
  EXPECT_THAT(Playing(), ElementsAre("menu_music"));
  // Both tracks are heard 0.2 s after the request and only the new one at 0.6 s, so the fade out
  // ends somewhere between the two.
  ask("puzzle_music");
  EXPECT_THAT(Playing(), ElementsAre("menu_music", "puzzle_music"));
  loop.Advance(0.4s);
  EXPECT_THAT(Playing(), ElementsAre("puzzle_music"));

  music.Destroy();
  loop.Advance(0.6s);
  EXPECT_THAT(Playing(), ElementsAre());
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(FeedbackTest, APauseRemembersTheFirstSoundForTheResume) {
  Execute(R"(<PlayAudioAction Sound="sounds/menu_music"/><PlayAudioAction Sound="sounds/select"/>
             <PauseAndPlayAudioAction Sound="sounds/victory"/>)");
  EXPECT_THAT(Playing(), ElementsAre("victory"));
  // Two sounds were playing at the pause. Only the first of them comes back, and "victory" stops.
  Execute("<StopAndResumePausedAudioAction/>");
  EXPECT_THAT(Playing(), ElementsAre("menu_music"));
}

TEST_F(FeedbackTest, AGraphDoesNotWaitForItsPulsesAndVibrationOffStopsOnlyNewOnes) {
  int pulses = 0;
  dynamic_cast<DesktopHapticDevice&>(scope->Resolve<IHapticDevice>()).OnPulse.Subscribe(owner, [&] {
    ++pulses;
  });
  Execute(R"(<TriggerHapticsAction/><TriggerHapticsAction DelaySeconds="0.2s"/>
             <TriggerHapticRepeatOverTime DurationSeconds="1s" TickInterval="0.5s"/>)");
  EXPECT_EQ(pulses, 1);
  settings.SetVibrationStateEnabled(false);
  Execute("<TriggerHapticsAction/>");
  loop.Advance(2s);
  // One pulse came at once, one comes after 0.2 s and two from the repeat, at 1 s / 0.5 s. The
  // trigger executed after the switch adds none, but those already under way run to their end.
  EXPECT_EQ(pulses, 4);
}

}  // namespace
}  // namespace tessary::quenby
