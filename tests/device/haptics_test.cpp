/*
 * Records the pulses sent to a desktop haptic device and checks which ones the two haptics
 * controllers let through. One takes its switch from the settings, the other from
 * SetHapticsEnabled; both look at it when feedback starts, so what is already running plays to its
 * end. The loop's time spaces the pulses.
 */
#include "device/device_types.h"
#include "device/haptics/haptic_feedback_controller.h"
#include "device/haptics/haptics_controller.h"
#include "device/support/fake_feedback_settings.h"
#include "platform/engine/support/world_test.h"

namespace tessary::device {
namespace {

using enum HapticPulse;
using testing::ElementsAre;

class HapticsTest : public WorldTest {
 protected:
  HapticsTest() {
    RegisterDeviceTypes(assets.Types());
    motor.OnPulse.Subscribe(owner, [this](HapticPulse pulse) { pulses.push_back(pulse); });
  }

  DesktopHapticDevice motor;
  std::vector<HapticPulse> pulses;
};

TEST_F(HapticsTest, TheSwitchIsReadOnceBeforeABurst) {
  // No controller exists yet, so this call does nothing; the first recorded pulse is Heavy.
  HapticFeedbackController::TriggerFeedbackStatic(FeedbackType::Single, Light);
  FakeFeedbackSettings settings;
  HapticFeedbackController controller(settings, motor);
  HapticFeedbackController::TriggerFeedbackStatic(FeedbackType::Burst, Heavy);
  EXPECT_THAT(pulses, ElementsAre(Heavy));
  // Switched off mid-burst: the new Medium is dropped, while the burst still delivers its three
  // Heavy pulses.
  settings.Haptics = false;
  controller.TriggerFeedback(FeedbackType::Single, Medium);
  loop.Advance(1s);
  EXPECT_THAT(pulses, ElementsAre(Heavy, Heavy, Heavy));
}

TEST_F(HapticsTest, ASequencePlaysInOrderOfTimeWithMediumAndHeavyCrossed) {
  // The keyframes are written out of order, and the one without a time plays at the start. Heavy
  // in the data arrives as a Medium pulse.
  assets.AddText("Knock", R"(
      <HapticsSequence><Keyframe HapticType="Heavy" Time="0.5s"/><Keyframe HapticType="Light"/></HapticsSequence>)");
  assets.AddText("HapticsLibrary", R"(<HapticLibraryAsset HapticEntries="Knock"/>)");
  HapticsController controller(motor);
  // Keys are case-sensitive; an unknown one finishes at once without a pulse.
  EXPECT_TRUE(controller.TriggerHapticSequence("knock").Succeeded());
  const Task<> sequence = controller.TriggerHapticSequence("Knock");
  controller.SetHapticsEnabled(false);
  controller.TriggerHapticSequence("Knock");
  loop.Advance(0.4s);
  EXPECT_THAT(pulses, ElementsAre(Light));
  Await(sequence);
  EXPECT_THAT(pulses, ElementsAre(Light, Medium));
}

TEST_F(HapticsTest, ARepeatPulsesOncePerTickAndNeverWithoutEnd) {
  HapticsController controller(motor);
  Await(controller.TriggerHapticRepeatOverTime(HapticsType::Light, 1s, 0.25s, 0s));
  // An interval of zero gives no pulses instead of an endless run, so the four come from 1s /
  // 0.25s above.
  Await(controller.TriggerHapticRepeatOverTime(HapticsType::Light, 1s, 0s, 0s));
  EXPECT_EQ(pulses.size(), 4u);
}

}  // namespace
}  // namespace tessary::device
