/*
 * Joins the swap button to the rack. The deck controller decides whether a swap is allowed and
 * carries it out, while this class supplies the settings, counters and tracking names and plays
 * the sound.
 */
#include "puzzle/view/power_ups/swap_power_up_button_controller.h"

#include "puzzle/view/rack/deck_controller.h"
#include "puzzle/view/turn/puzzle_feedback.h"

namespace tessary::puzzle {
namespace {

constexpr PowerUpKind kSwap{.CurrencyId = "Swap",
                            .FreeTrackingReason = "free_swap",
                            .ResourceTrackingReason = "paid_swap",
                            .PackTrackingReason = "purchase_three_swaps",
                            .Objective = "swap",
                            .ButtonType = PowerUpButtonType::Swap,
                            .FreeUses = &GameState::NumberOfSwapsLeft,
                            .PaidUses = &GameState::PaidSwapsUsed,
                            .PaidUsesInTurn = &GameState::PaidSwapsUsedCurrentTurn,
                            .CountPaidUse = &GameState::UsePaidSwap};

}  // namespace

// The settings pointer is null when the config holds no swap settings.
SwapPowerUpButtonController::SwapPowerUpButtonController(const PowerUpServices& services,
                                                         SwapPowerUpButtonView& view,
                                                         DeckController& deck)
    : CorePowerUpButtonController(
          services, kSwap, services.Config.SwapSettings ? &*services.Config.SwapSettings : nullptr,
          view),
      _deck(deck) {}

bool SwapPowerUpButtonController::CanUse() const { return _deck.CanSwap(); }

void SwapPowerUpButtonController::PerformAction() {
  _services.Feedback.Play(_services.Feedback.Sounds.SwapButton);
  // The swap runs on over many frames and nobody waits for it here. SwapTiles takes its rack lock
  // before its first wait, so the turn is held throughout.
  _deck.SwapTiles().Forget();
}

}  // namespace tessary::puzzle
