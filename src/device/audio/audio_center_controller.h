// The game's main sound player, which also applies the player's switches for effects and music. Its
// volumes are linear in decibels: a half is -40 dB.
#pragma once

#include <memory>

#include "device/audio/audio_source_pool.h"
#include "device/feedback_settings.h"
#include "platform/core/container/container.h"

namespace tessary::device {

class AudioCenterController;

// Scene views reach the running centre through this asset.
class AudioCenterConfig : public Asset {
 public:
  static constexpr std::string_view kKey = "AudioCenterConfig";

  Handle<device::AudioCenterController> AudioCenterController;
};

class AudioCenterController final : public AudioSourcePool, public IDisposable {
 public:
  AudioCenterController(AudioCenterConfig& audioCenterConfig, IFeedbackSettings& settings);

  // Deaf to the player's switches from here on, and without its sources.
  void Dispose() override;

 private:
  float ToDecibels(float volume) const override;
  float ToVolume(float decibels) const override;

  Task<> SetInitialVolumes();
  void ChangeSfxEnabled(bool on) { SetChannelVolume(BaseAudioMixerGroups::Effect, on ? 1 : 0); }
  void ChangeMusicEnabled(bool on) { SetChannelVolume(BaseAudioMixerGroups::Music, on ? 1 : 0); }

  IFeedbackSettings& _settings;
};

}  // namespace tessary::device
