// A registry of sounds by key: "Category_Name", or the name alone where there is no category.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "device/audio/audio_data.h"

namespace tessary::device {

using SoundsByKey = std::map<std::string, Sound>;

// Throws std::invalid_argument for a key that is there already.
void AddSound(SoundsByKey& sounds, const std::string& key, Sound sound);

class AudioDataReferences : public Asset {
 public:
  struct Reference {
    void Describe(Fields& f);

    std::string Name;
    std::string Category;
    Sound AudioData;
  };

  void Describe(Fields& f) override;

  void Initialize();
  // An unknown key logs an error and gives no sound.
  Sound GetAudioData(const std::string& audioDataKey);
  // The same in the registry of the AudioManager.
  static Sound AudioData(const std::string& audioDataKey);

  std::vector<Reference> References;

 private:
  SoundsByKey _audioDataDictionary;
};

}  // namespace tessary::device
