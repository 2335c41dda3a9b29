// The league's scenery and music, which stand in for a location on the home screen.
#pragma once

#include "device/audio/audio_center_controller.h"
#include "device/audio/background_music_system.h"
#include "platform/engine/animation/tween.h"

namespace tessary::menu {

class VipLeagueModel;

class VipBackgroundView final : public Component {
 public:
  void Setup(device::AudioCenterController& audio, device::BackgroundMusicSystem& music);
  // Its music takes the place of the menu's.
  void UpdateAudioPlayback(bool on);
  // Makes way for the leaderboard, and comes back.
  void AnimateUp();
  void AnimateToOrigPos() { MoveTo(_origLocalPos.y); }

  void Describe(Fields& f) override { f("Music", _music)("Ambience", _ambience); }

 private:
  void OnDestroy() override { UpdateAudioPlayback(false); }
  void MoveTo(float height);

  device::Sound _music;
  device::Sound _ambience;
  Handle<device::AudioCenterController> _audioCenterController;
  device::BackgroundMusicSystem* _musicSystem = nullptr;
  device::Sound _replacedMusic;
  bool _isPlayingAudio = false;
  // Where it stands on the home screen, taken at set-up.
  Vec2 _origLocalPos{0};
  Tween _move;
};

class VipBackgroundController final {
 public:
  VipBackgroundController(VipBackgroundView& view, const VipLeagueModel& model,
                          device::AudioCenterController& audio,
                          device::BackgroundMusicSystem& music);
};

}  // namespace tessary::menu
