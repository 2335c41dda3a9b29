/*
 * Turns an authored list of sounds into a map from key to sound and answers lookups from it. A
 * lookup fills the map first if it is still empty, and the static lookup forwards to the registry
 * that the AudioManager holds. A failed lookup is logged and gives null, while a repeated key
 * throws.
 */
#include "device/audio/audio_data_references.h"

#include <fmt/format.h>

#include <stdexcept>

#include "device/audio/audio_manager.h"
#include "platform/core/log/log.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary::device {

void AddSound(SoundsByKey& sounds, const std::string& key, Sound sound) {
  // An existing entry is left as it was, so the first sound keeps the key when this throws.
  if (sounds.try_emplace(key, std::move(sound)).second) return;
  throw std::invalid_argument(fmt::format("The sound key '{}' occurs twice", key));
}

void AudioDataReferences::Reference::Describe(Fields& f) {
  f("Name", Name)("Category", Category)("AudioData", AudioData);
}

void AudioDataReferences::Describe(Fields& f) { f("References", References); }

void AudioDataReferences::Initialize() {
  _audioDataDictionary.clear();
  for (const auto& [name, category, sound] : References) {
    // An empty category or one of white space counts as none: "UI" with "Click" gives "UI_Click",
    // " " with "Click" gives "Click".
    const bool blank = category.find_first_not_of(" \t\r\n") == std::string::npos;
    AddSound(_audioDataDictionary, blank ? name : category + "_" + name, sound);
  }
}

Sound AudioDataReferences::GetAudioData(const std::string& audioDataKey) {
  if (_audioDataDictionary.empty()) Initialize();
  const auto entry = _audioDataDictionary.find(audioDataKey);
  if (entry != _audioDataDictionary.end()) return entry->second;
  Log::Error(fmt::format("Unable to find audio data with key {0}", audioDataKey));
  return nullptr;
}

Sound AudioDataReferences::AudioData(const std::string& audioDataKey) {
  const auto& registry = AudioManager::Instance().References;
  if (registry) return registry->GetAudioData(audioDataKey);
  Log::Error("Assign AudioDataReferences in AudioManager.Instance.");
  return nullptr;
}

}  // namespace tessary::device
