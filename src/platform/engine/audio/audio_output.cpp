#include "platform/engine/audio/audio_output.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log/log.h"

namespace tessary {
namespace {

constexpr int kBufferSamples = 512;
constexpr float kFullScale = 32768;

// The sound device opens on a thread of its own, so the game reads this while it is set.
std::atomic<AudioOutput*> current = nullptr;

void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

// The sound library that the audio layer may have loaded writes every failed probe of a device to
// standard error. A machine without a sound card is told so in one line of our own instead.
void QuietSoundLibrary() {
  void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto* set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
    set(&IgnoreSoundLibraryError);
  }
  dlclose(library);
}

float GainOf(const AudioVoice& voice) {
  return voice.Volume * (voice.Group ? voice.Group->Gain() : 1);
}

// The clip between its samples, by a cubic through the four nearest: straight lines would hiss.
float SampleAt(const AudioVoice& voice, double position) {
  const auto samples = voice.Clip->Samples();
  const auto size = std::ssize(samples);
  const auto index = static_cast<std::ptrdiff_t>(position);
  const auto at = [&](std::ptrdiff_t i) -> float {
    return samples[voice.Loop ? (i + size) % size : std::clamp<std::ptrdiff_t>(i, 0, size - 1)];
  };
  const float a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2);
  const auto t = static_cast<float>(position - index);
  const float bend = t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a));
  return (b + t * (c - a + bend) / 2) / kFullScale;
}

}  // namespace

AudioOutput::AudioOutput() { BecomeCurrent(); }

AudioOutput::AudioOutput(Unpublished) {}

void AudioOutput::BecomeCurrent() {
  _previous = current.exchange(this);
  _isCurrent = true;
}

AudioOutput::~AudioOutput() {
  if (_device != 0) {
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (_isCurrent) current = _previous;
}

AudioOutput* AudioOutput::Current() { return current; }

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
  // Nobody may start a sound on it before its device is open.
  std::unique_ptr<AudioOutput> output(new AudioOutput(Unpublished{}));
  const SDL_AudioSpec format{
      .freq = kSampleRate,
      .format = AUDIO_F32SYS,
      .channels = 1,
      .samples = kBufferSamples,
      .callback =
          [](void* self, Uint8* stream, int size) {
            static_cast<AudioOutput*>(self)->Mix(
                {reinterpret_cast<float*>(stream), size / sizeof(float)});
          },
      .userdata = output.get(),
  };
  const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  QuietSoundLibrary();
  if (initialised) output->_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (output->_device == 0) {
    Log::Info("Playing without sound: no sound device could be opened");
    if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(output->_device, 0);
  output->BecomeCurrent();
  return output;
}

void AudioOutput::Start(std::shared_ptr<const AudioVoice> voice) {
  const float gain = GainOf(*voice);
  const std::lock_guard lock(_mutex);
  _playing.push_back({std::move(voice), gain});
}

void AudioOutput::Mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  const std::lock_guard lock(_mutex);
  for (auto playback = _playing.begin(); playback != _playing.end();) {
    playback = playback->AddTo(samples) ? playback + 1 : _playing.erase(playback);
  }
  for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
}

bool AudioOutput::Playback::AddTo(std::span<float> samples) {
  // The gain slides to its new value over the stretch, because a jump is heard as a click.
  const bool stopped = Voice->Stopped;
  const float target = stopped ? 0 : GainOf(*Voice);
  float gain = std::exchange(Gain, target);
  const float slide = (target - gain) / samples.size();

  const double length = Voice->Clip->Samples().size();
  const double step = static_cast<double>(Voice->Pitch) * Voice->Clip->SampleRate() / kSampleRate;
  for (float& sample : samples) {
    gain += slide;
    sample += gain * SampleAt(*Voice, Position);
    Position += step;
    if (Position < length) continue;
    if (!Voice->Loop) return false;
    Position = std::fmod(Position, length);
  }
  return !stopped;
}

}  // namespace tessary
