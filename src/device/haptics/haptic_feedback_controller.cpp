/*
 * Sends one pulse or a timed burst to the haptic device if the player's setting allows it. The
 * controller built last puts itself in a handle shared by the file, through which the static call
 * reaches it.
 */
#include "device/haptics/haptic_feedback_controller.h"

#include "platform/core/async/waits.h"

namespace tessary::device {
namespace {

constexpr int kPulsesInBurst = 3;
constexpr Seconds kDelayInLoop = 35ms;

Handle<HapticFeedbackController> running;

}  // namespace

HapticFeedbackController::HapticFeedbackController(IFeedbackSettings& settings,
                                                   IHapticDevice& device)
    : _settings(settings), _device(device) {
  running = this;
}

void HapticFeedbackController::TriggerFeedback(FeedbackType feedbackType,
                                               FeedbackStrength feedbackStrength) {
  // Checked once per trigger, so a burst under way finishes even if the player switches haptics
  // off meanwhile.
  if (!_settings.HapticFeedbackEnabled()) return;
  if (feedbackType == FeedbackType::Single) SingleFeedback(feedbackStrength);
  if (feedbackType == FeedbackType::Burst) BurstFeedback(feedbackStrength).Forget();
}

void HapticFeedbackController::TriggerFeedbackStatic(FeedbackType feedbackType,
                                                     FeedbackStrength feedbackStrength) {
  if (running) running->TriggerFeedback(feedbackType, feedbackStrength);
}

Task<> HapticFeedbackController::BurstFeedback(FeedbackStrength feedbackStrength) {
  for (int pulse = 0; pulse < kPulsesInBurst; ++pulse) {
    SingleFeedback(feedbackStrength);
    // The wait also follows the last pulse: pulses come at about 0, 35 and 70 ms, and the task
    // ends at about 105 ms.
    co_await Delay(kDelayInLoop);
  }
}

}  // namespace tessary::device
