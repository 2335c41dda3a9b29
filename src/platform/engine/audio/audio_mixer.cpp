/*
 * Keeps a two-level tree of volume groups whose gains are worked out through the parents on each
 * call, so a new volume needs no further update.
 */
#include "platform/engine/audio/audio_mixer.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace tessary {

std::string AudioMixerGroup::Path() const {
  return _parent ? _parent->Path() + "/" + _name : _name;
}

float AudioMixerGroup::Gain() const {
  const float decibels = _decibels;
  if (decibels <= kSilence) return 0;
  // Decibels add where factors multiply: -20 under a master at -20 gives 0.1 * 0.1 = 0.01.
  return std::pow(10.0f, decibels / 20) * (_parent ? _parent->Gain() : 1);
}

// The master goes first: the others take it as parent, and Exposed expects it at the front.
AudioMixer::AudioMixer() : _groups{std::make_shared<AudioMixerGroup>("Master", nullptr)} {
  for (const char* name : {"Effect", "Music", "Voice"}) {
    _groups.push_back(std::make_shared<AudioMixerGroup>(name, _groups.front()));
  }
}

std::shared_ptr<const AudioMixerGroup> AudioMixer::FindGroup(std::string_view subPath) const {
  for (const auto& group : _groups) {
    // Every path begins with "Master", so that text finds the master, first in the list.
    if (group->Path().find(subPath) != std::string::npos) return group;
  }
  return nullptr;
}

void AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
  Exposed(parameter).SetDecibels(decibels);
}

float AudioMixer::Decibels(std::string_view parameter) const {
  return Exposed(parameter).Decibels();
}

AudioMixerGroup& AudioMixer::Exposed(std::string_view parameter) const {
  if (parameter == kMasterVolume) return *_groups.front();
  for (const auto& group : _groups) {
    if (group->Name() == parameter) return *group;
  }
  throw std::invalid_argument(fmt::format("The mixer has no parameter '{}'", parameter));
}

}  // namespace tessary
