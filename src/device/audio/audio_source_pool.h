// Plays, stops and fades sounds on a growing pool of sources that survives scene changes. The audio
// manager and the audio centre are each such a pool; they differ in their scale of volume.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/audio/audio_source_component.h"
#include "platform/engine/audio/audio_mixer.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary::device {

// Each is also the name of the mixer's parameter for that channel.
enum class BaseAudioMixerGroups { Effect, Music, Voice };
TESSARY_ENUM(BaseAudioMixerGroups, Effect, Music, Voice)

class AudioSourcePool : public Owner {
 public:
  using Sources = std::vector<Handle<AudioSourceComponent>>;
  static constexpr int kDefaultAudioSourcesAmount = 20;

  ~AudioSourcePool() override { DestroySources(); }

  // The world's one mixer, so that the player's switches hold for every pool.
  static AudioMixer& Mixer();

  // Null when nothing plays: no sound, no clips, or refused because it is playing already.
  AudioSourceComponent* PlayAudio(const Sound& audioData, int specificIndex = 0);
  // Ends when the sound has; cancelling the token stops the sound.
  Task<> PlayAudioAsync(Sound audioData, CancellationToken token = {}) {
    return PlayAudioAsync(std::move(audioData), 0, std::move(token));
  }
  Task<> PlayAudioAsync(Sound audioData, int specificIndex, CancellationToken token = {});

  void StopAudio();
  void StopAudio(const Sound& audioData);
  void StopAudio(Handle<AudioSourceComponent> source);

  // Fades follow game time. A cancelled one stops its sources at once.
  void FadeOutAudio(Seconds fadeTime) { FadeOutAudioAsync(fadeTime).Forget(); }
  void FadeOutAudio(const Sound& audioData, Seconds fadeTime) {
    FadeOutAudioAsync(audioData, fadeTime).Forget();
  }
  void FadeOutAudio(Handle<AudioSourceComponent> source, Seconds fadeTime) {
    FadeOutAudioAsync(source, fadeTime).Forget();
  }
  Task<> FadeOutAudioAsync(Seconds fadeTime, CancellationToken token = {});
  Task<> FadeOutAudioAsync(Sound audioData, Seconds fadeTime, CancellationToken token = {});
  Task<> FadeOutAudioAsync(Handle<AudioSourceComponent> source, Seconds fadeTime,
                           CancellationToken token = {});

  // In pool order.
  Sources GetAudioSourceComponentsPlaying() const;
  Sources GetAudioSourceComponentsPlaying(const Sound& audioData) const;

  // Volumes from 0 to 1.
  float GlobalVolume() const { return GetChannelVolume(AudioMixer::kMasterVolume); }
  void SetGlobalVolume(float volume) { SetChannelVolume(AudioMixer::kMasterVolume, volume); }
  float GetChannelVolume(BaseAudioMixerGroups group) const {
    return GetChannelVolume(EnumName(group));
  }
  float GetChannelVolume(std::string_view group) const { return ToVolume(Mixer().Decibels(group)); }
  void SetChannelVolume(BaseAudioMixerGroups group, float volume) {
    SetChannelVolume(EnumName(group), volume);
  }
  void SetChannelVolume(std::string_view group, float volume) {
    Mixer().SetDecibels(group, ToDecibels(volume));
  }

 protected:
  explicit AudioSourcePool(std::string objectName);

  virtual float ToDecibels(float volume) const = 0;
  virtual float ToVolume(float decibels) const = 0;

  void DestroySources();

 private:
  bool MakeWayFor(const Sound& audioData);
  bool AudioDataFadeInProgress(const Sound& audioData) const;
  AudioSourceComponent& GetAvailableAudioSourceComponent();
  AudioSourceComponent& AddAudioSourceToPool();
  Task<> FadeOutAudioSources(Sources sources, Seconds totalFadeTime, CancellationToken token);

  Handle<SceneObject> _audioSourcesParent;
  Sources _pooledAudioSourceComponents;
  Sources _fadingAudioSourceComponents;
};

}  // namespace tessary::device
