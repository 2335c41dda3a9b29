// The audio centre for screens and action graphs.
#pragma once

#include "device/audio/audio_center_controller.h"
#include "framework/quenby/actions/action.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::quenby {

class AudioService : public DataService<> {
 public:
  void Inject(Container& container) override {
    _audioCenterController = container.Resolve<device::AudioCenterController>();
  }
  ModelPtr GetModel() override { return nullptr; }

  void PlaySound(const device::Sound& audio) { _audioCenterController->PlayAudio(audio); }
  void FadeOutSound(const device::Sound& audio);
  // Stops every sound, music included.
  void StopCurrentSound() { _audioCenterController->StopAudio(); }

  // A pause stops everything and remembers the first sound; a resume plays that from its beginning.
  void PauseFirstAudioSource();
  void PauseCurrentAndPlaySound(const device::Sound& audio);
  void ResumePausedSound() { PlaySound(_pausedSound); }

 private:
  // Weak, because a widget may be destroyed, and fade its track, after the root scope has ended.
  Handle<device::AudioCenterController> _audioCenterController;
  device::Sound _pausedSound;
};

class PlayAudioAction : public ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 protected:
  Task<> Execute(Context context) override;

  device::Sound _sound;
};

class PauseAndPlayAudioAction : public PlayAudioAction {
 protected:
  Task<> Execute(Context context) override;
};

class StopAndResumePausedAudioAction : public ControllerAction<> {
 protected:
  Task<> Execute(Context context) override;
};

}  // namespace tessary::quenby
