// The home screen's play button. While a keyring runs it shows its timer and the multiplier that
// it gives the next game's reward; in a running league it invites to a league game.
#pragma once

#include "app/ui/common/ui_button.h"
#include "menu/tabs/keyring_look.h"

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
  KeyringLook _keyringLook;
};

}  // namespace tessary::menu
