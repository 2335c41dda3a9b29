// The player behind AudioData::Play and the player components, with the registry of keyed sounds.
// Its volumes are amplitudes: a half is about -6 dB.
#pragma once

#include <memory>

#include "device/audio/audio_data_references.h"
#include "device/audio/audio_source_pool.h"

namespace tessary::device {

namespace AudioHelper {

float ConvertToLinearVolume(float logarithmicVolume);
float ConvertToLogarithmicVolume(float linearVolume);

}  // namespace AudioHelper

class AudioManager final : public AudioSourcePool {
 public:
  // Takes the asset "AudioDataReferences" as its registry, if there is one.
  AudioManager();
  static AudioManager& Instance();

  std::shared_ptr<AudioDataReferences> References;

 private:
  float ToDecibels(float volume) const override {
    return AudioHelper::ConvertToLogarithmicVolume(volume);
  }
  float ToVolume(float decibels) const override {
    return AudioHelper::ConvertToLinearVolume(decibels);
  }
};

}  // namespace tessary::device
