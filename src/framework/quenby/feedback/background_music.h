// The road of the background music: a screen names its track, the service publishes it, and the
// widget plays it while the previous one fades out.
#pragma once

#include <memory>

#include "device/audio/background_music_system.h"
#include "framework/quenby/models/model.h"
#include "framework/quenby/ports/quenby_component.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::quenby {

class BackgroundMusicModel : public Model {
 public:
  Observable<device::Sound> AudioData{*this, "AudioData"};
};

class BackgroundMusicService : public SystemService<device::BackgroundMusicSystem, DataService<>> {
 public:
  ModelPtr GetModel() override { return _model; }

  void SetNewBackgroundMusic(device::Sound audioData) {
    System().SetNewBackgroundMusic(std::move(audioData));
  }

 protected:
  void Initialize() override;

 private:
  void UpdateBackgroundMusic() { _model->AudioData = System().CurrentAudioData(); }

  std::shared_ptr<BackgroundMusicModel> _model = std::make_shared<BackgroundMusicModel>();
};

class BackgroundMusicWidget : public QuenbyComponent {
 protected:
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  void OnDestroy() override { FadeOutPrevious(); }

 private:
  void FadeOutPrevious();

  Input<device::Sound> _input;
  device::Sound _previousInput;
};

// Sets the track each time its object is enabled.
class AutoPlayBackgroundMusic : public Component {
 public:
  void Describe(Fields& f) override { f("AudioData", _audioData); }

 protected:
  void OnEnable() override;

 private:
  device::Sound _audioData;
};

}  // namespace tessary::quenby
