/*
 * Loads mono WAV files through SDL into sample buffers and shares them by name, reading a file
 * only when nobody holds its clip.
 */
#include "platform/engine/audio/audio_clip.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstring>
#include <map>
#include <stdexcept>

#include "platform/core/files/install_paths.h"

namespace tessary {

AudioClip::AudioClip(std::vector<std::int16_t> samples, int sampleRate)
    : _samples(std::move(samples)), _sampleRate(sampleRate) {
  // The parameter has been moved from by now, so the check reads the member.
  if (_samples.empty() || sampleRate <= 0) throw std::runtime_error("A sound needs samples");
}

std::shared_ptr<const AudioClip> AudioClip::Named(std::string_view name) {
  static std::map<std::string, std::weak_ptr<const AudioClip>> loaded;
  auto& entry = loaded[std::string(name)];
  auto clip = entry.lock();
  if (!clip) {
    // If loading throws, the entry stays expired and the next call tries again.
    entry = clip = FromFile(InstallPaths::Generated() / fmt::format("assets/sounds/{}.wav", name));
  }
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
  const auto failure = [&](std::string_view reason) {
    return std::runtime_error(
        fmt::format("Cannot read the sound {}: {}", file.filename().string(), reason));
  };
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) throw failure(SDL_GetError());
  // Owns SDL's buffer from here on, so the throws below free it too.
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> release(bytes, &SDL_FreeWAV);
  if (format.format != AUDIO_S16SYS || format.channels != 1) throw failure("not mono 16-bit");
  if (size < sizeof(std::int16_t)) throw failure("it is empty");

  // Whole samples only: 5 bytes give 2 samples, and the odd byte is dropped.
  std::vector<std::int16_t> samples(size / sizeof(std::int16_t));
  std::memcpy(samples.data(), bytes, samples.size() * sizeof(std::int16_t));
  return std::make_shared<AudioClip>(std::move(samples), format.freq);
}

}  // namespace tessary
