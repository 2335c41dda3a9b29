/*
 * Holds what a sound asset plays and how, and hands the playing itself to AudioManager.
 * AudioData's play, stop and fade calls pass the asset on, while ConfigureAudioSource copies the
 * settings onto a source, picking the clip, volume and pitch for that one playback. The in-order
 * clip modes keep their position in MultipleClipCurrentIndex, which lasts from one playback to the
 * next until it wraps or is reset.
 */
#include "device/audio/audio_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "device/audio/audio_manager.h"
#include "platform/core/log/log.h"
#include "platform/core/random/random.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary::device {

void AudioDataVariables::Describe(Fields& f) {
  f("AudioClips", AudioClips)("AudioMixerGroup", AudioMixerGroup)("CustomSettings", CustomSettings);
  f("Loop", Loop)("MultipleClips", MultipleClips)("ClipAlreadyPlaying", ClipAlreadyPlaying);
  f("Volume", Volume)("Pitch", Pitch)("Description", Description);
}

void AudioDataVariables::ConfigureAudioSource(AudioSource& source, int clipToPlay) {
  // Without custom settings, volume and pitch are both 1, whatever their ranges say. Equal ends
  // give a fixed value with no random draw.
  const auto within = [this](const std::array<float, 2>& range) {
    if (!CustomSettings) return 1.0f;
    return range[0] == range[1] ? range[0] : Random::Shared().Range(range[0], range[1]);
  };
  const AudioMixer& mixer = AudioSourcePool::Mixer();
  const auto group = AudioMixerGroup.empty() ? nullptr : mixer.FindGroup(AudioMixerGroup);

  // With custom settings, this can move the stored clip position, so configuring a source twice
  // for one playback would skip a clip in the in-order modes. Otherwise the first clip is used and
  // the position stays put.
  source.Clip = AudioClips.at(CustomSettings ? NextClipIndex(clipToPlay) : 0).Clip;
  // Covers both an empty group name and a name the mixer does not find.
  source.Output = group ? group : mixer.FindGroup(EnumName(BaseAudioMixerGroups::Effect));
  source.SetVolume(within(Volume));
  source.Pitch = within(Pitch);
  source.Loop = CustomSettings && Loop;
}

bool AudioDataVariables::NeedReset() const {
  return MultipleClips == MultipleClipBehaviour::PlayInOrderAndLoop ||
         MultipleClips == MultipleClipBehaviour::PlayInOrderUntilManualReset;
}

// Needs at least one clip, since count is used as a divisor and as an upper bound. The in-order
// modes return the stored index and then advance it: three clips play 0, 1, 2, 0 when looping, and
// 0, 1, 2, 2 until a manual reset. Only the default case uses clipToPlay, clamped to the list.
int AudioDataVariables::NextClipIndex(int clipToPlay) {
  const int count = static_cast<int>(AudioClips.size());
  int& next = MultipleClipCurrentIndex;
  switch (MultipleClips) {
    case MultipleClipBehaviour::PlayRandom:
      return Random::Shared().Range(0, count);
    case MultipleClipBehaviour::PlayInOrderAndLoop:
      return std::exchange(next, (next + 1) % count);
    case MultipleClipBehaviour::PlayInOrderUntilManualReset:
      return std::exchange(next, std::min(next + 1, count - 1));
    default:
      return std::clamp(clipToPlay, 0, count - 1);
  }
}

AudioSourceComponent* AudioData::Play(int specificIndex) {
  return AudioManager::Instance().PlayAudio(Self(), specificIndex);
}

Task<> AudioData::PlayAsync(int specificIndex, CancellationToken token) {
  return AudioManager::Instance().PlayAudioAsync(Self(), specificIndex, std::move(token));
}

void AudioData::Stop() { AudioManager::Instance().StopAudio(Self()); }

void AudioData::FadeOut(Seconds fadeTime) { FadeOutAsync(fadeTime).Forget(); }

Task<> AudioData::FadeOutAsync(Seconds fadeTime, CancellationToken token) {
  return AudioManager::Instance().FadeOutAudioAsync(Self(), fadeTime, std::move(token));
}

void AudioData::ResetMultipleClipIndex() {
  if (Variables.NeedReset()) {
    Variables.MultipleClipCurrentIndex = 0;
  } else {
    Log::Warning("Multiple clip behaviour of audio data does not require a reset.");
  }
}

// Stops at the first problem, so a call logs at most one error even when several settings are
// wrong.
bool AudioData::VerifySetup() const {
  if (Variables.AudioMixerGroup.empty()) {
    Log::Error(fmt::format("Audio channel reference is empty in {0}.", AssetName()));
  } else if (Variables.AudioClips.empty()) {
    Log::Error(fmt::format("Audio clips in {0} is empty.", AssetName()));
  } else if (std::ranges::any_of(Variables.AudioClips, [](const auto& c) { return !c.Clip; })) {
    Log::Error(fmt::format("There are empty audio clip references in {0}.", AssetName()));
  } else {
    return true;
  }
  return false;
}

}  // namespace tessary::device
