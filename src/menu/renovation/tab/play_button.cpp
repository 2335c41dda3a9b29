/*
 * Keeps the play button's label and keyring look in step with the game. Setup points several
 * events at one refresh, which has the look draw itself from the models and then tells listeners
 * whether the keyring shows.
 */
#include "menu/renovation/tab/play_button.h"

#include "app/game/pre_game/pre_game_model.h"
#include "app/shell/currencies/currency_models.h"
#include "menu/league/vip_league_model.h"

namespace tessary::menu {

void ProgressionPlayButton::Setup(const PlayButtonModel& model, bool isHardBot,
                                  bool isAsyncGamesEnabled) {
  // Kept as a pointer, so the model has to outlive the button. It is set before the refresh below,
  // which does nothing without it.
  _model = &model;
  if (_keyringLook.TimerLabel)
    _keyringLook.TimerLabel->OnTimeOut.Subscribe(*this, &ProgressionPlayButton::UpdateKeyringState);
  model.KeyringCurrency.OnUnlimitedSupplyTimeAdded.Subscribe(
      *this, &ProgressionPlayButton::UpdateKeyringState);
  model.PreGameModel.OnTierUpdated.Subscribe(*this, [this] { UpdateKeyringState(); });
  UpdateKeyringState();
  UpdateText(IsVip(), isHardBot, isAsyncGamesEnabled);
}

bool ProgressionPlayButton::IsVip() const {
  return _model && _model->VipLeagueModel.ActiveLeagueExists();
}

// Async games win over the league, and a hard bot turns the league's term back into the plain one.
void ProgressionPlayButton::UpdateText(bool isVip, bool isHardBot, bool isAsyncGamesEnabled) {
  if (!_playText) return;
  std::string_view term = isVip && !isHardBot ? "play_vip" : "play";
  if (isAsyncGamesEnabled) term = "new_game";
  _playText->SetTerm(std::string(term));
}

void ProgressionPlayButton::UpdateKeyringState() {
  if (!_model) return;
  KeyRingUpdated.Raise(
      _keyringLook.Show(_model->KeyringCurrency, _model->PreGameModel, _playText.Get()));
}

void ProgressionPlayButton::OnApplicationPause(bool paused) {
  // Time goes on while the game is paused, so the keyring is looked at afresh on return.
  if (!paused) UpdateKeyringState();
}

void ProgressionPlayButton::Describe(Fields& f) {
  UIButton::Describe(f);
  f("PlayText", _playText);
  _keyringLook.Describe(f);
}

}  // namespace tessary::menu
