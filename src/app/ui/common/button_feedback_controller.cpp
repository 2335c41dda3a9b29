/*
 * Remembers the controller built last in a file-wide handle, so that a static call can reach its
 * haptics and audio without being handed a controller.
 */
#include "app/ui/common/button_feedback_controller.h"

namespace tessary {
namespace {

Handle<ButtonFeedbackController> running;

}  // namespace

ButtonFeedbackController::ButtonFeedbackController(device::HapticFeedbackController& haptics,
                                                   device::AudioCenterController& audio)
    : _haptics(haptics), _audio(audio) {
  // A controller built later takes over from an earlier one.
  running = this;
}

void ButtonFeedbackController::TriggerFeedbackStatic(const device::Sound& sound,
                                                     device::FeedbackType type,
                                                     device::FeedbackStrength strength) {
  if (!running) return;
  running->_haptics.TriggerFeedback(type, strength);
  running->_audio.PlayAudio(sound);
}

}  // namespace tessary
