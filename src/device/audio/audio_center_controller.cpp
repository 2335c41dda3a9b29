/*
 * Ties the player's effect and music switches to the volumes of their mixer channels, from
 * construction until Dispose.
 */
#include "device/audio/audio_center_controller.h"

#include "platform/core/async/waits.h"
#include "platform/engine/math/vector.h"

namespace tessary::device {

AudioCenterController::AudioCenterController(AudioCenterConfig& audioCenterConfig,
                                             IFeedbackSettings& settings)
    : AudioSourcePool("AudioCenterSources"), _settings(settings) {
  audioCenterConfig.AudioCenterController = this;
  // Not awaited: the constructor returns at once, and the volumes are set a frame later from the
  // settings as they stand then.
  SetInitialVolumes().Forget();
  settings.OnSfxEnabledChange.Subscribe(*this, &AudioCenterController::ChangeSfxEnabled);
  settings.OnMusicEnabledChange.Subscribe(*this, &AudioCenterController::ChangeMusicEnabled);
}

void AudioCenterController::Dispose() {
  _settings.OnSfxEnabledChange.Unsubscribe(*this);
  _settings.OnMusicEnabledChange.Unsubscribe(*this);
  DestroySources();
}

float AudioCenterController::ToDecibels(float volume) const {
  return Lerp(AudioMixerGroup::kSilence, 0.0f, Clamp01(volume));
}

// The inverse of ToDecibels: with silence at -80 dB, -20 dB reads as 0.75.
float AudioCenterController::ToVolume(float decibels) const {
  return InverseLerp(AudioMixerGroup::kSilence, 0, decibels);
}

Task<> AudioCenterController::SetInitialVolumes() {
  co_await NextFrame();
  ChangeSfxEnabled(_settings.SfxEnabled());
  ChangeMusicEnabled(_settings.MusicEnabled());
}

}  // namespace tessary::device
