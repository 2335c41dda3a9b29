// The puzzle's sounds and pulses, and the pace of its animations, which nearly every sequence
// needs.
#pragma once

#include "device/audio/audio_center_controller.h"
#include "device/haptics/haptic_feedback_controller.h"
#include "puzzle/view/sub_views/audio_config.h"
#include "puzzle/view/sub_views/board_animations_settings.h"

namespace tessary::puzzle {

// Puts sounds, haptics and the animation pace behind one object, so that a sequence takes one
// reference instead of four. It owns none of them: the settings and both controllers must outlive
// it.
class PuzzleFeedback {
 public:
  using Strength = device::FeedbackStrength;

  PuzzleFeedback(const AudioConfig& sounds, const BoardAnimationsSettings& animations,
                 device::AudioCenterController& audio, device::HapticFeedbackController& haptics)
      : Sounds(sounds), _animations(animations), _audio(audio), _haptics(haptics) {}

  void Play(const device::Sound& sound) { _audio.PlayAudio(sound); }
  void Pulse(Strength strength = Strength::Medium) {
    _haptics.TriggerFeedback(device::FeedbackType::Single, strength);
  }
  void Burst() { _haptics.TriggerFeedback(device::FeedbackType::Burst, Strength::Medium); }
  // The multiplier is read at each call, and a larger one slows things down: at 1.5, a duration of
  // 0.2 s becomes 0.3 s.
  Seconds Paced(Seconds duration) const { return duration * _animations.DurationMultiplier; }

  // Public, so that a caller can pick from it the sound to hand to Play.
  const AudioConfig& Sounds;

 private:
  const BoardAnimationsSettings& _animations;
  device::AudioCenterController& _audio;
  device::HapticFeedbackController& _haptics;
};

}  // namespace tessary::puzzle
