// The channels that sounds play into: a tree of groups, each with a volume in decibels.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessary {

class AudioMixerGroup {
 public:
  // At this volume and below, a group is silent.
  static constexpr float kSilence = -80;

  AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent)
      : _name(std::move(name)), _parent(std::move(parent)) {}

  const std::string& Name() const { return _name; }
  // "Master/Effect".
  std::string Path() const;

  float Decibels() const { return _decibels; }
  void SetDecibels(float decibels) { _decibels = decibels; }

  // The factor that this group and those above it apply. The sound thread reads it too.
  float Gain() const;

 private:
  std::string _name;
  std::shared_ptr<const AudioMixerGroup> _parent;
  std::atomic<float> _decibels = 0;
};

// "Master" with the groups "Effect", "Music" and "Voice" below it. Their volumes are exposed as
// parameters: the master's as "MasterVolume", the others' under their names.
class AudioMixer {
 public:
  static constexpr std::string_view kMasterVolume = "MasterVolume";

  AudioMixer();

  // The first group whose path contains `subPath`, or none.
  std::shared_ptr<const AudioMixerGroup> FindGroup(std::string_view subPath) const;

  // Both throw std::invalid_argument for a parameter that is not exposed.
  void SetDecibels(std::string_view parameter, float decibels);
  float Decibels(std::string_view parameter) const;

 private:
  AudioMixerGroup& Exposed(std::string_view parameter) const;

  std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

}  // namespace tessary
