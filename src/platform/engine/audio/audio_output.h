// Mixes the playing sounds into one stream and, once opened, feeds it to the sound device. The game
// needs neither: without an output, sources keep time and stay silent.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_mixer.h"

namespace tessary {

// One playback of a clip, shared between its source and the sound thread.
struct AudioVoice {
  const std::shared_ptr<const AudioClip> Clip;
  const std::shared_ptr<const AudioMixerGroup> Group;
  const float Pitch;
  const bool Loop;
  std::atomic<float> Volume;
  std::atomic<bool> Stopped = false;
};

class AudioOutput {
 public:
  static constexpr int kSampleRate = 48000;

  // Becomes the current output for as long as it lives.
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  static AudioOutput* Current();

  // An output that plays on the default device, or none (and a line in the log) without one. It
  // becomes current only once its device plays, and may be called on a thread of its own, since
  // opening a device can take a tenth of a second.
  static std::unique_ptr<AudioOutput> OpenDevice();

  void Start(std::shared_ptr<const AudioVoice> voice);

  // Fills `samples` with the next stretch of the mono stream.
  void Mix(std::span<float> samples);

 private:
  struct Playback {
    std::shared_ptr<const AudioVoice> Voice;
    float Gain = 0;
    double Position = 0;

    // Returns whether there is more to play.
    bool AddTo(std::span<float> samples);
  };

  struct Unpublished {};
  explicit AudioOutput(Unpublished);
  void BecomeCurrent();

  AudioOutput* _previous = nullptr;
  bool _isCurrent = false;
  std::uint32_t _device = 0;
  std::mutex _mutex;
  std::vector<Playback> _playing;
};

}  // namespace tessary
