// The pulse and the sound that answer a tap on any button.
#pragma once

#include "device/audio/audio_center_controller.h"
#include "device/haptics/haptic_feedback_controller.h"

namespace tessary {

class ButtonFeedbackController final : public Owner {
 public:
  ButtonFeedbackController(device::HapticFeedbackController& haptics,
                           device::AudioCenterController& audio);

  // Through the running controller; does nothing while there is none.
  static void TriggerFeedbackStatic(const device::Sound& sound, device::FeedbackType type,
                                    device::FeedbackStrength strength);

 private:
  device::HapticFeedbackController& _haptics;
  device::AudioCenterController& _audio;
};

}  // namespace tessary
