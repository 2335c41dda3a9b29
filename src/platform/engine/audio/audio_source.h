// Plays one clip at a time. Whether it still plays follows the main loop's real time and not the
// sound device, so a run behaves the same with and without one.
#pragma once

#include <memory>

#include "platform/engine/audio/audio_output.h"

namespace tessary {

class AudioSource {
 public:
  AudioSource() = default;
  ~AudioSource() { Stop(); }
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // These four take effect with the next Play.
  std::shared_ptr<const AudioClip> Clip;
  std::shared_ptr<const AudioMixerGroup> Output;
  float Pitch = 1;
  bool Loop = false;

  // Held within 0..1, and heard at once.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  // Starts the clip from its beginning. Without a clip it only stops.
  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  float _volume = 1;
  Seconds _endTime{};
  std::shared_ptr<AudioVoice> _voice;
};

}  // namespace tessary
