#include "platform/engine/audio/audio_source.h"

#include <algorithm>

#include "platform/core/async/main_loop.h"

namespace tessary {
namespace {

constexpr float kLowestPitch = 0.01f;

}  // namespace

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  if (_voice) _voice->Volume = _volume;
}

void AudioSource::Play() {
  // The device runs a little behind the loop: a sound that has ended here is left to ring out.
  if (IsPlaying()) Stop();
  _voice.reset();
  if (!Clip) return;

  const float pitch = std::max(Pitch, kLowestPitch);
  _voice.reset(new AudioVoice{Clip, Output, pitch, Loop, _volume});
  _endTime = MainLoop::Current().RealTime() + Clip->Length() / pitch;
  if (auto* output = AudioOutput::Current()) output->Start(_voice);
}

void AudioSource::Stop() {
  if (_voice) _voice->Stopped = true;
  _voice.reset();
}

bool AudioSource::IsPlaying() const {
  return _voice && (_voice->Loop || MainLoop::Current().RealTime() < _endTime);
}

}  // namespace tessary
