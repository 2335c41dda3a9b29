// The power-up that replaces the letters in the rack.
#pragma once

#include "puzzle/view/power_ups/core_power_up_button_controller.h"

namespace tessary::puzzle {

class DeckController;

class SwapPowerUpButtonController final : public CorePowerUpButtonController {
 public:
  SwapPowerUpButtonController(const PowerUpServices& services, SwapPowerUpButtonView& view,
                              DeckController& deck);

 private:
  bool CanUse() const override;
  // Goes through the game object, whereas the hint button lowers its counter in the state
  // directly.
  void ConsumeFreeUse() override { _services.Game.UseFreeSwap(); }
  void PerformAction() override;

  // Kept as a plain reference, so the deck controller must outlive this one.
  DeckController& _deck;
};

}  // namespace tessary::puzzle
