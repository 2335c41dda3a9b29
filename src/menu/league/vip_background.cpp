/*
 * Swaps the menu's music for the league's and back, and slides the scenery up and down. The
 * controller does its work on construction: it sets the view up, matches sound and visibility to
 * whether a league is active, and then lets the model's event switch the sound. Setup has to come
 * first, as it supplies the audio systems and reads the resting position.
 */
#include "menu/league/vip_background.h"

#include "menu/league/vip_league_model.h"

namespace tessary::menu {
namespace {

constexpr Seconds kTransitionTime = 0.4s;
constexpr float kRise = 1.0f / 7;  // Of its height.

}  // namespace

void VipBackgroundView::Setup(device::AudioCenterController& audio,
                              device::BackgroundMusicSystem& music) {
  _audioCenterController = audio;
  _musicSystem = &music;
  _origLocalPos = GetTransform().AnchoredPosition();
}

void VipBackgroundView::UpdateAudioPlayback(bool on) {
  // The exchange stores the new state and yields the old one, so a repeated request stops here and
  // can't record the league's own music as the replaced one.
  if (!_audioCenterController || std::exchange(_isPlayingAudio, on) == on) return;
  if (on) {
    _replacedMusic = _musicSystem->CurrentAudioData();
    _musicSystem->SetNewBackgroundMusic(_music);
    _audioCenterController->PlayAudio(_ambience);
    return;
  }
  _audioCenterController->FadeOutAudio(_ambience, kTransitionTime);
  // Unless the next scene has named its own by now.
  if (_musicSystem->CurrentAudioData() == _music) {
    _musicSystem->SetNewBackgroundMusic(_replacedMusic);
  }
}

// The height is a target, not a step: a view 700 high moves to 100.
void VipBackgroundView::AnimateUp() { MoveTo(GetTransform().Size().y * kRise); }

void VipBackgroundView::MoveTo(float height) {
  // Otherwise an unfinished move would go on pulling at the same position.
  _move.Kill();
  _move = Tween::AnchoredMove(*this, Axis::Y, height, kTransitionTime).With(Ease::OutSine);
}

VipBackgroundController::VipBackgroundController(VipBackgroundView& view,
                                                 const VipLeagueModel& model,
                                                 device::AudioCenterController& audio,
                                                 device::BackgroundMusicSystem& music) {
  view.Setup(audio, music);
  view.UpdateAudioPlayback(model.ActiveLeagueExists());
  view.Object().SetActive(model.ActiveLeagueExists());
  model.ToggleMusicRequested.Subscribe(view, &VipBackgroundView::UpdateAudioPlayback);
}

}  // namespace tessary::menu
