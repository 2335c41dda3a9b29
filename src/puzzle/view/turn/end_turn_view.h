// The popup that asks before a turn ends badly. It shows one of three warnings, each with the
// power-up that would help.
#pragma once

#include "app/ui/common/ui_button.h"
#include "app/ui/common/ui_popup_view.h"
#include "puzzle/view/power_ups/core_power_up_button_view.h"

namespace tessary::puzzle {

// One warning.
class EndTurnSubView final : public Component {
 public:
  void Describe(Fields& f) override { f("Button", Button)("Price", Price); }

  Handle<UIButton> Button;
  // Only the undo has a price of its own.
  Handle<Text> Price;
};

class EndTurnView final : public UIPopupView {
 public:
  // These two give the button that is to look and act like the hint's or the swap's.
  CorePowerUpButtonView& SetLayoutTilesRemaining();
  CorePowerUpButtonView& SetLayoutLoseStreak();
  // This one cannot be dismissed: the player has been told that tiles are wrong.
  void SetLayoutWrongTiles(int price);
  void Describe(Fields& f) override;

  Event<> OnPowerUpButtonClicked;
  Event<> OnEndTurn;

 private:
  void Awake() override;
  UIButton& ShowSubView(EndTurnSubView& subView);

  Handle<EndTurnSubView> _wrongTilesSubView;
  Handle<EndTurnSubView> _loseStreakSubView;
  Handle<EndTurnSubView> _tileRemainingSubView;
  Handle<UIButton> _endTurnButton;
};

}  // namespace tessary::puzzle
