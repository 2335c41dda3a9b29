/*
 * Switches on one warning of the popup and passes its presses on as events; the subscriber decides
 * what they lead to. One layout call is expected per view, as ShowSubView turns a warning on but
 * turns none off.
 */
#include "puzzle/view/turn/end_turn_view.h"

namespace tessary::puzzle {

CorePowerUpButtonView& EndTurnView::SetLayoutTilesRemaining() {
  return ShowSubView(*_tileRemainingSubView).RequireComponent<CorePowerUpButtonView>();
}

CorePowerUpButtonView& EndTurnView::SetLayoutLoseStreak() {
  return ShowSubView(*_loseStreakSubView).RequireComponent<CorePowerUpButtonView>();
}

void EndTurnView::SetLayoutWrongTiles(int price) {
  ShowSubView(*_wrongTilesSubView);
  _wrongTilesSubView->Price->SetText(std::to_string(price));
  _closeButton->Object().SetActive(false);
}

void EndTurnView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("WrongTilesSubView", _wrongTilesSubView)("LoseStreakSubView", _loseStreakSubView);
  f("TileRemainingSubView", _tileRemainingSubView)("EndTurnButton", _endTurnButton);
}

void EndTurnView::Awake() {
  UIPopupView::Awake();
  _endTurnButton->Clicked.Subscribe(*this, [this] { OnEndTurn.Raise(); });
}

// The event does not say which warning it came from: the subscriber has to know which layout it
// asked for.
UIButton& EndTurnView::ShowSubView(EndTurnSubView& subView) {
  subView.Object().SetActive(true);
  subView.Button->Clicked.Subscribe(*this, [this] { OnPowerUpButtonClicked.Raise(); });
  return *subView.Button;
}

}  // namespace tessary::puzzle
