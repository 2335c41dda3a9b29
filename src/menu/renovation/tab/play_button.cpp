#include "menu/renovation/tab/play_button.h"

#include <fmt/format.h>

#include "app/game/pre_game/pre_game_model.h"
#include "app/shell/currencies/currency_models.h"
#include "menu/league/vip_league_model.h"

namespace tessary::menu {
namespace {

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ProgressionPlayButton::Setup(const PlayButtonModel& model, bool isHardBot,
                                  bool isAsyncGamesEnabled) {
  _model = &model;
  if (_timerLabel)
    _timerLabel->OnTimeOut.Subscribe(*this, &ProgressionPlayButton::UpdateKeyringState);
  model.KeyringCurrency.OnUnlimitedSupplyTimeAdded.Subscribe(
      *this, &ProgressionPlayButton::UpdateKeyringState);
  model.PreGameModel.OnTierUpdated.Subscribe(*this, [this] { UpdateKeyringState(); });
  UpdateKeyringState();
  UpdateText(IsVip(), isHardBot, isAsyncGamesEnabled);
}

bool ProgressionPlayButton::IsVip() const {
  return _model && _model->VipLeagueModel.ActiveLeagueExists();
}

void ProgressionPlayButton::UpdateText(bool isVip, bool isHardBot, bool isAsyncGamesEnabled) {
  if (!_playText) return;
  std::string_view term = isVip && !isHardBot ? "play_vip" : "play";
  if (isAsyncGamesEnabled) term = "new_game";
  _playText->SetTerm(std::string(term));
}

void ProgressionPlayButton::UpdateKeyringState() {
  if (!_model) return;
  const std::optional<DateTime> end = _model->KeyringCurrency.GetUnlimitedSupplyEndTime();
  const bool running = end.has_value();
  SetActive(_keyring, running);
  KeyRingUpdated.Raise(running);
  SetActive(_timerLayout, running);
  SetActive(_keyringGlow, running);
  SetActive(_buttonBorder, !running);
  SetActive(_shadow, !running);
  if (!running) {
    if (_keyringPs) _keyringPs->Stop();
    return;
  }
  if (_keyringPs) _keyringPs->Play();
  if (_timerLabel) _timerLabel->Initialize(*end, LabelTimer::Format::DoubleDigit);
  if (_keyringMultiplier) {
    const std::optional<PreGameTierData> tier = _model->PreGameModel.GetCurrentTierData();
    const int multiplier = tier ? tier->Reward.Multiplier : 1;
    _keyringMultiplier->SetText(fmt::format(" x{}", 2 * multiplier));
  }
}

void ProgressionPlayButton::OnApplicationPause(bool paused) {
  if (!paused) UpdateKeyringState();
}

void ProgressionPlayButton::Describe(Fields& f) {
  UIButton::Describe(f);
  f("PlayText", _playText)("Keyring", _keyring)("KeyringMultiplier", _keyringMultiplier);
  f("TimerLayout", _timerLayout)("TimerLabel", _timerLabel)("KeyringPs", _keyringPs);
  f("ButtonBorder", _buttonBorder)("KeyringGlow", _keyringGlow)("Shadow", _shadow);
}

}  // namespace tessary::menu
