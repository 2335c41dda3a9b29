/*
 * Copies the device's current track into a model, and lets a widget swap the sound that plays
 * whenever its input brings another track.
 */
#include "framework/quenby/feedback/background_music.h"

#include "foundation/logging/cdebug.h"
#include "framework/quenby/feedback/audio_service.h"

namespace tessary::quenby {

void BackgroundMusicService::Initialize() {
  // Unsubscribing first keeps a repeated Initialize from subscribing twice.
  System().OnBackgroundMusicUpdated.Unsubscribe(*this);
  System().OnBackgroundMusicUpdated.Subscribe(*this,
                                              &BackgroundMusicService::UpdateBackgroundMusic);
  // Picks up a track that was set before the subscription.
  UpdateBackgroundMusic();
}

void BackgroundMusicWidget::SetupPorts(PortBuilder& ports) {
  _input = ports.CreateInput<device::Sound>("Background Music");
}

void BackgroundMusicWidget::OnInputsChanged(bool) {
  const device::Sound track = _input.Value();
  // An input change that leaves the track the same must not restart it.
  if (track == _previousInput) return;
  FadeOutPrevious();
  DefaultService<AudioService>().PlaySound(track);
  _previousInput = track;
}

void BackgroundMusicWidget::FadeOutPrevious() {
  // Cleared as it is handed over, so the same track is not faded twice.
  if (_previousInput)
    DefaultService<AudioService>().FadeOutSound(std::exchange(_previousInput, nullptr));
}

void AutoPlayBackgroundMusic::OnEnable() {
  if (!_audioData) return CDebug::LogError("Missing references in AutoPlayBackgroundMusic", this);
  DefaultService<BackgroundMusicService>().SetNewBackgroundMusic(_audioData);
}

}  // namespace tessary::quenby
