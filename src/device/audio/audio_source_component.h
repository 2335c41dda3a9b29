// One source of a pool. A play hands it out so that the caller can stop or fade that instance.
#pragma once

#include "device/audio/audio_data.h"
#include "platform/engine/scene/component.h"

namespace tessary::device {

class AudioSourceComponent : public Component {
 public:
  void Play(Sound audioData) {
    _audioData = std::move(audioData);
    ++_playCount;
    _audioSource.Play();
  }

  bool IsPlaying() const { return _audioSource.IsPlaying(); }
  // The sound that it was last asked to play.
  const Sound& GetAudioData() const { return _audioData; }
  // Tells one play from the next when the source is reused.
  int PlayCount() const { return _playCount; }
  AudioSource& Source() { return _audioSource; }

 protected:
  void OnDisable() override { _audioSource.Stop(); }

 private:
  Sound _audioData;
  AudioSource _audioSource;
  int _playCount = 0;
};

}  // namespace tessary::device
