/*
 * Shows the ranked list in one of two states. While the league is active, a timer runs and every
 * LateUpdate decides whether the player's pinned row is shown, and at which edge. EndLeagueState
 * switches once to the ended state, which hides the close button and the pinned row, scrolls to
 * the player and waits for the claim click. Setup must come first, since it stores the model and
 * the currencies that the rest relies on.
 */
#include "menu/league/vip_league_view.h"

#include "menu/league/vip_league_model.h"
#include "platform/core/async/waits.h"

namespace tessary::menu {
namespace {

constexpr Seconds kScrollTime = 0.6s;
constexpr Seconds kEndedScrollDelay = 0.3s;

}  // namespace

void VipLeagueView::Setup(VipLeagueModel& model, const ICurrencyModelProvider& currencies) {
  _model = &model;
  _currencies = &currencies;
  _playerPos = model.GetPlayerPositionIndex(false);
  // A league that is already over needs neither the pinned row nor a running timer.
  if (model.HasLeagueEnded()) return EndLeagueState();

  _playerHighlightCell->SetData(
      *this, [this](const VipLeagueCellData&) { ScrollToPlayer(0s).Forget(); },
      model.GetPlayerCellData());
  Attend(*_playerHighlightCell);
  // The pinned row is drawn over the rows of the list.
  _playerPosTop->Object().SetAsLastSibling();
  _playerPosBottom->Object().SetAsLastSibling();
  _labelTimer->OnTimeOut.Subscribe(*this, [this] { OnTimerTimedOut.Raise(); });
  _labelTimer->Initialize(model.GetLeagueEndDate(), LabelTimer::Format::Hsm);
  _labelTimer->StartTimer();
}

void VipLeagueView::EndLeagueState() {
  // A second call does nothing; otherwise two ClaimReward tasks would wait for the same click and
  // raise the event twice.
  if (std::exchange(_state, ViewState::Ended) == ViewState::Ended) return;
  _playerPos = _model->GetPlayerPositionIndex(false);
  _labelTimer->SetTimeEnded();
  _hint->SetTerm("vip_league_final_place", {std::to_string(_playerPos + 1)});
  _closeButton->Object().SetActive(false);
  _footer->SetActive(true);
  if (!_model->HasPlayerRewards()) _claimRewardsButton->Label()->SetTerm("general_continue");
  ScrollToPlayer(kEndedScrollDelay).Forget();
  ClaimReward().Forget();
}

void VipLeagueView::Attend(VipLeagueCellView& cell) {
  // Dropping the old subscription first keeps a cell that is attended again from showing its prize
  // twice.
  cell.OnPrizeRequested.Unsubscribe(*this);
  cell.OnPrizeRequested.Subscribe(*this, [this, &cell] { cell.ShowPrize(*_currencies); });
}

VipLeagueCellView* VipLeagueView::PlayerCell() const {
  return static_cast<VipLeagueCellView*>(ScrollListComponent().CellAt(_playerPos));
}

void VipLeagueView::LateUpdate() {
  const PlayerHighlightCellPosition position = HighlightPosition();
  SceneObject& pinned = _playerHighlightCell->Object();
  pinned.SetActive(position != PlayerHighlightCellPosition::None);
  SceneObject& anchor =
      (position == PlayerHighlightCellPosition::Top ? _playerPosTop : _playerPosBottom)->Object();
  if (pinned.Parent() != &anchor) pinned.SetParent(&anchor);
}

PlayerHighlightCellPosition VipLeagueView::HighlightPosition() const {
  using enum PlayerHighlightCellPosition;
  const ScrollList& list = ScrollListComponent();
  if (_state == ViewState::Ended || list.NumberOfCells() == 0) return None;
  // The pinned row waits until the player is more than one row outside the list's range. With rows
  // 3 to 8 loaded, index 9 gives None and 10 gives Bottom; index 2 gives None and 1 gives Top.
  if (_playerPos - 1 > list.EndDataIndex()) return Bottom;
  return _playerPos + 1 < list.StartDataIndex() ? Top : None;
}

Task<> VipLeagueView::ScrollToPlayer(Seconds delay) {
  co_await Delay(delay);
  ScrollList& list = ScrollListComponent();
  list.StopMovement();
  // The earlier tween has to stop, or two would set the offset at once.
  _scrollTween.Kill();
  _scrollTween = Tween::Value(list, list.Offset(), list.OffsetOf(_playerPos, 0.5f), kScrollTime,
                              [&list](float offset) { list.SetOffset(offset); });
  co_await _scrollTween;
}

Task<> VipLeagueView::ClaimReward() {
  co_await _claimRewardsButton->Clicked.Next(*this);
  if (_model->HasPlayerRewards()) {
    _rewardOverlay->SetActive(true);
    // The prize comes out of the suitcase in the player's row.
    while (_scrollTween.IsActive() || !PlayerCell()) co_await ScrollToPlayer(0s);
  }
  OnClaimButtonClicked.Raise();
}

void VipLeagueView::Describe(Fields& f) {
  ScrollListNavigationView::Describe(f);
  f("CellTemplate", _template)("PlayerHighlightCell", _playerHighlightCell);
  f("PlayerPosTop", _playerPosTop)("PlayerPosBottom", _playerPosBottom);
  f("Animation", _animation)("AnimShow", _animShow)("AnimHide", _animHide);
  f("LabelTimer", _labelTimer)("Hint", _hint)("Footer", _footer);
  f("ClaimRewardsButton", _claimRewardsButton)("RewardOverlay", _rewardOverlay);
}

}  // namespace tessary::menu
