/*
 * Routes calls made with a key to the play, stop and fade of the sound behind it. The base class
 * asks Find for the sound and skips the call on null, so a derived player supplies only its
 * lookup. The calls that affect all sounds bypass Find and go straight to the AudioManager.
 */
#include "device/audio/audio_players.h"

#include <fmt/format.h>

#include "device/audio/audio_manager.h"
#include "platform/core/log/log.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary::device {
namespace {

constexpr Seconds kFadeTime = 1s;

}  // namespace

void AudioPlayerBase::Play(const std::string& key) {
  if (const Sound sound = Find(key)) sound->Play();
}

void AudioPlayerBase::Stop(const std::string& key) {
  if (const Sound sound = Find(key)) sound->Stop();
}

void AudioPlayerBase::FadeOut(const std::string& key) {
  if (const Sound sound = Find(key)) sound->FadeOut(kFadeTime);
}

// Reaches the whole pool of the AudioManager, including sounds that other players started.
void AudioPlayerBase::StopAll() { AudioManager::Instance().StopAudio(); }
void AudioPlayerBase::FadeOutAll() { AudioManager::Instance().FadeOutAudio(kFadeTime); }

void AudioPlayerBase::DescribeMethods(ClipMethods& methods) {
  methods("Play", [this](const std::string& key) { Play(key); });
  methods("Stop", [this](const std::string& key) { Stop(key); });
  methods("FadeOut", [this](const std::string& key) { FadeOut(key); });
  methods("StopAll", &StopAll)("FadeOutAll", &FadeOutAll);
}

void AudioPlayer::Describe(Fields& f) { f("AudioData", _audioData); }
void ValuePair::Describe(Fields& f) { f("Key", Key)("AudioData", AudioData); }
void DictionaryAudioPlayer::Describe(Fields& f) { f("Audio", _audio); }

void DictionaryAudioPlayer::Awake() {
  // The map is filled only here, so a key is not found before Awake has run. A repeated key throws
  // from AddSound.
  for (const auto& [key, sound] : _audio) AddSound(_audioDictionary, key, sound);
}

Sound DictionaryAudioPlayer::Find(const std::string& key) const {
  const auto entry = _audioDictionary.find(key);
  if (entry == _audioDictionary.end()) {
    Log::Error("No audio data available with key: " + key);
    return nullptr;
  }
  // An entry without a sound is logged apart from an unknown key. Both give null, which the
  // callers skip.
  if (!entry->second)
    Log::Error(fmt::format("The entry {} of {} holds no sound", key, Object().Name()));
  return entry->second;
}

void EditorAudioSource::Start() {
  Log::Warning("Editor audio source for editor mode use is active in scene. Please remove it.");
  Object().Destroy();
}

}  // namespace tessary::device
