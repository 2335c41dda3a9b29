#include "menu/league/vip_league_button.h"

#include "menu/league/vip_league_model.h"

namespace tessary::menu {

void VipLeagueButton::Setup(VipLeagueModel& model, std::function<void()> onClick) {
  SetRank(model.GetPlayerPositionIndex(true));
  model.OnRankUpdated.Unsubscribe(*this);
  model.OnRankUpdated.Subscribe(*this, &VipLeagueButton::SetRank);
  model.RegisterButtonTarget(Object());

  _labelTimer->Initialize(model.GetLeagueEndDate(), LabelTimer::Format::Hsm);
  _labelTimer->StartTimer();
  _model = &model;
  OnClick = std::move(onClick);
}

// Taps count only while the button is on.
void VipLeagueButton::OnEnable() {
  _uiButton->Clicked.Unsubscribe(*this);
  _uiButton->Clicked.Subscribe(*this, &VipLeagueButton::Clicked);
}

void VipLeagueButton::OnDisable() {
  if (_uiButton) _uiButton->Clicked.Unsubscribe(*this);
}

// The rank as the league screen will show it, which the last ranking may have changed.
void VipLeagueButton::Clicked() {
  if (_model && !_model->GetCells().empty()) SetRank(_model->GetPlayerCellData().Position - 1);
  if (OnClick) OnClick();
}

void VipLeagueButton::SetRank(int index) {
  _rankText->SetTerm("vip_league_rank", {std::to_string(index + 1)});
}

void VipLeagueButton::Describe(Fields& f) {
  f("RankText", _rankText)("LabelTimer", _labelTimer)("UIButton", _uiButton);
}

}  // namespace tessary::menu
