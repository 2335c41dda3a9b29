// A sound as the authors describe it: its clips, its channel and how it varies from play to play.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async/cancellation.h"
#include "platform/core/async/task.h"
#include "platform/core/data/enum_names.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/audio/audio_source.h"

namespace tessary::device {

class AudioSourceComponent;

enum class MultipleClipBehaviour {
  PlayFirstOrSpecified,
  PlayRandom,
  PlayInOrderAndLoop,
  PlayInOrderUntilManualReset
};
TESSARY_ENUM(MultipleClipBehaviour, PlayFirstOrSpecified, PlayRandom, PlayInOrderAndLoop,
             PlayInOrderUntilManualReset)

enum class ClipIsAlreadyPlaying { PlayAnother, DoNotPlay, Restart };
TESSARY_ENUM(ClipIsAlreadyPlaying, PlayAnother, DoNotPlay, Restart)

// A clip, authored by its name.
struct NamedClip {
  static NamedClip Parse(std::string_view name) { return {AudioClip::Named(name)}; }

  std::shared_ptr<const AudioClip> Clip;
};

struct AudioDataVariables {
  void Describe(Fields& f);

  // Sets the clip, the channel, the volume, the pitch and the looping of one play.
  void ConfigureAudioSource(AudioSource& source, int clipToPlay);
  bool NeedReset() const;

  std::vector<NamedClip> AudioClips;
  std::string AudioMixerGroup;  // A sound without one plays as an effect.

  // Without this the settings below are ignored, and the first clip plays as it is.
  bool CustomSettings = false;
  bool Loop = false;
  MultipleClipBehaviour MultipleClips = MultipleClipBehaviour::PlayFirstOrSpecified;
  int MultipleClipCurrentIndex = 0;
  ClipIsAlreadyPlaying ClipAlreadyPlaying = ClipIsAlreadyPlaying::PlayAnother;
  std::array<float, 2> Volume{1, 1};  // The least and the most.
  std::array<float, 2> Pitch{1, 1};
  std::string Description;

 private:
  int NextClipIndex(int clipToPlay);
};

class AudioData : public Asset {
 public:
  void Describe(Fields& f) override { Variables.Describe(f); }

  // Through the AudioManager. Most of the game plays through the AudioCenterController instead.
  AudioSourceComponent* Play(int specificIndex = 0);
  Task<> PlayAsync(CancellationToken token = {}) { return PlayAsync(0, std::move(token)); }
  Task<> PlayAsync(int specificIndex, CancellationToken token = {});
  void Stop();
  void FadeOut(Seconds fadeTime);
  Task<> FadeOutAsync(Seconds fadeTime, CancellationToken token = {});

  void ResetMultipleClipIndex();
  // Logs the first thing that the authors left out.
  bool VerifySetup() const;

  AudioDataVariables Variables;

 private:
  std::shared_ptr<AudioData> Self() {
    return std::static_pointer_cast<AudioData>(shared_from_this());
  }
};

// A sound as fields and arguments hold it. Playing an empty one does nothing.
using Sound = std::shared_ptr<AudioData>;

}  // namespace tessary::device
