// A sound in memory: mono samples that any number of sources can play at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/time/seconds.h"

namespace tessary {

class AudioClip {
 public:
  AudioClip(std::vector<std::int16_t> samples, int sampleRate);

  // One of the game's sounds (scripts/make_sounds.py) by name, shared while anyone holds it.
  static std::shared_ptr<const AudioClip> Named(std::string_view name);

  // Throws std::runtime_error unless the file is a mono 16-bit WAV.
  static std::shared_ptr<const AudioClip> FromFile(const std::filesystem::path& file);

  std::span<const std::int16_t> Samples() const { return _samples; }
  int SampleRate() const { return _sampleRate; }
  Seconds Length() const { return Seconds(static_cast<double>(_samples.size()) / _sampleRate); }

 private:
  std::vector<std::int16_t> _samples;
  int _sampleRate;
};

}  // namespace tessary
