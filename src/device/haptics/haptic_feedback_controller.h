// The game's touch feedback: one pulse or a burst of three, unless the player has switched it off.
#pragma once

#include "device/feedback_settings.h"
#include "platform/core/async/task.h"
#include "platform/services/haptics/haptic_device.h"

namespace tessary::device {

enum class FeedbackType { Single, Burst };
TESSARY_ENUM(FeedbackType, Single, Burst)
using FeedbackStrength = HapticPulse;

class HapticFeedbackController final : public Owner {
 public:
  HapticFeedbackController(IFeedbackSettings& settings, IHapticDevice& device);

  void TriggerFeedback(FeedbackType feedbackType, FeedbackStrength feedbackStrength);
  // Through the running controller; does nothing while there is none.
  static void TriggerFeedbackStatic(FeedbackType feedbackType, FeedbackStrength feedbackStrength);

 private:
  void SingleFeedback(FeedbackStrength feedbackStrength) { _device.Pulse(feedbackStrength); }
  Task<> BurstFeedback(FeedbackStrength feedbackStrength);

  const IFeedbackSettings& _settings;
  IHapticDevice& _device;
};

}  // namespace tessary::device
