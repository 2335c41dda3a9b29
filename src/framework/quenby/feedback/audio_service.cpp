/*
 * Routes sounds from screens and action graphs to the device's audio centre, and keeps one paused
 * sound so that it can be started again later.
 */
#include "framework/quenby/feedback/audio_service.h"

namespace tessary::quenby {
namespace {

constexpr Seconds kFadeTime = 0.5s;

}  // namespace

void AudioService::FadeOutSound(const device::Sound& audio) {
  if (_audioCenterController) _audioCenterController->FadeOutAudio(audio, kFadeTime);
}

void AudioService::PauseFirstAudioSource() {
  const auto playing = _audioCenterController->GetAudioSourceComponentsPlaying();
  // Read before the stop below, after which nothing is left playing to remember.
  _pausedSound = playing.empty() ? nullptr : playing.front()->GetAudioData();
  StopCurrentSound();
}

void AudioService::PauseCurrentAndPlaySound(const device::Sound& audio) {
  PauseFirstAudioSource();
  PlaySound(audio);
}

void PlayAudioAction::Describe(Fields& f) {
  ControllerActionBase::Describe(f);
  f("Sound", _sound);
}

Task<> PlayAudioAction::Execute(Context) {
  DefaultService<AudioService>().PlaySound(_sound);
  co_return;
}

Task<> PauseAndPlayAudioAction::Execute(Context) {
  // With no sound set, whatever is playing is left alone.
  if (_sound) DefaultService<AudioService>().PauseCurrentAndPlaySound(_sound);
  co_return;
}

Task<> StopAndResumePausedAudioAction::Execute(Context) {
  auto& audio = DefaultService<AudioService>();
  // Stopping comes first, or it would silence the resumed sound too.
  audio.StopCurrentSound();
  audio.ResumePausedSound();
  co_return;
}

}  // namespace tessary::quenby
