// Components through which clips play sounds: `<Call Time="0.3s" Method="Play" Argument="pop"/>`.
#pragma once

#include <string>
#include <vector>

#include "device/audio/audio_data_references.h"
#include "platform/engine/animation/clip_methods.h"
#include "platform/engine/scene/component.h"

namespace tessary::device {

// The operations of all three players, which differ in how a key gives a sound.
class AudioPlayerBase : public Component, public IClipCallable {
 public:
  void Play(const std::string& key = {});
  void Stop(const std::string& key = {});
  void FadeOut(const std::string& key = {});
  static void StopAll();
  static void FadeOutAll();

  void DescribeMethods(ClipMethods& methods) override;

 private:
  virtual Sound Find(const std::string& key) const = 0;
};

// Has one sound and needs no key.
class AudioPlayer : public AudioPlayerBase {
 public:
  void Describe(Fields& f) override;

 private:
  Sound Find(const std::string&) const override { return _audioData; }

  Sound _audioData;
};

struct ValuePair {
  void Describe(Fields& f);

  std::string Key;
  Sound AudioData;
};

// Has a list of its own.
class DictionaryAudioPlayer : public AudioPlayerBase {
 public:
  void Describe(Fields& f) override;

 protected:
  void Awake() override;

 private:
  Sound Find(const std::string& key) const override;

  std::vector<ValuePair> _audio;
  SoundsByKey _audioDictionary;
};

// Looks in the registry of the AudioManager.
class ReferencesAudioPlayer : public AudioPlayerBase {
 private:
  Sound Find(const std::string& key) const override { return AudioDataReferences::AudioData(key); }
};

// Marks an object that previews sounds for the authors. It removes itself from a running game.
class EditorAudioSource : public Component {
 protected:
  void Start() override;
};

}  // namespace tessary::device
