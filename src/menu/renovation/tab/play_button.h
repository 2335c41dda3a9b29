// The home screen's play button. While a keyring runs it shows its timer and the multiplier that
// it gives the next game's reward; in a running league it invites to a league game.
#pragma once

#include "app/shell/widgets/label_timer.h"
#include "app/ui/common/ui_button.h"
#include "platform/engine/draw/particles.h"

namespace tessary {
struct KeyringCurrencyModel;
class PreGameModel;
}  // namespace tessary

namespace tessary::menu {

class VipLeagueModel;

struct PlayButtonModel {
  PlayButtonModel(KeyringCurrencyModel& keyring, PreGameModel& preGame, VipLeagueModel& vipLeague)
      : KeyringCurrency(keyring), PreGameModel(preGame), VipLeagueModel(vipLeague) {}

  KeyringCurrencyModel& KeyringCurrency;
  tessary::PreGameModel& PreGameModel;
  menu::VipLeagueModel& VipLeagueModel;
};

class ProgressionPlayButton final : public UIButton {
 public:
  void Setup(const PlayButtonModel& model, bool isHardBot, bool isAsyncGamesEnabled);
  void UpdateText(bool isVip, bool isHardBot, bool isAsyncGamesEnabled);
  void UpdateKeyringState();

  void Describe(Fields& f) override;

  // Whether the keyring shows.
  Event<bool> KeyRingUpdated;

 private:
  void OnApplicationPause(bool paused) override;
  bool IsVip() const;

  const PlayButtonModel* _model = nullptr;
  Handle<Text> _playText;
  Handle<SceneObject> _keyring;
  Handle<Text> _keyringMultiplier;
  Handle<SceneObject> _timerLayout;
  Handle<LabelTimer> _timerLabel;
  Handle<Particles> _keyringPs;
  Handle<SceneObject> _buttonBorder;
  Handle<SceneObject> _keyringGlow;
  Handle<SceneObject> _shadow;
};

}  // namespace tessary::menu
