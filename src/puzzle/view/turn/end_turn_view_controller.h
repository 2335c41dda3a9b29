// Takes the player through the warnings before a turn ends: unused tiles first, then the streak or
// else the misplaced tiles.
#pragma once

#include "app/ui/navigation/navigation_layer_controller.h"
#include "puzzle/view/rack/deck_controller.h"
#include "puzzle/view/turn/gem_payments.h"

namespace tessary::puzzle {

class HintPowerUpButtonController;
class SwapPowerUpButtonController;

struct EndTurnViewData {
  bool ShowTilesUnused = false;
  bool ShowTilesMisplaced = false;
  bool ShowLoseStreakPopup = false;
};

enum class EndTurnViewResult { Close, EndTurn, UsedPowerUp };

class EndTurnViewController final : public NavigationLayerController {
 public:
  EndTurnViewController(UIFlowController& flow, device::AudioCenterController& audio,
                        SwapPowerUpButtonController& swap, HintPowerUpButtonController& hint,
                        DeckController& deck, GemPayments& gems, const CoreGameConfig& config);

  // EndTurn when the player has waved every warning through.
  Task<EndTurnViewResult> Ask(EndTurnViewData data);
  std::string ViewResource() const override { return "EndTurnView"; }

 private:
  enum class State { TilesRemaining, LoseStreak, WrongLetters };

  void ViewWillShow() override;
  void ViewShown() override;
  // A press that belongs to the step before, such as the second half of a double click.
  bool IsTooEarly() const;
  void OnPowerUpButtonClicked();
  void CloseWith(EndTurnViewResult result);

  SwapPowerUpButtonController& _swap;
  HintPowerUpButtonController& _hint;
  DeckController& _deck;
  GemPayments& _gems;
  const CoreGameConfig& _config;
  State _state = State::TilesRemaining;
  bool _followsAStep = false;
  // When the step was fully shown; none while it is still coming in.
  std::optional<Seconds> _shownAt;
  // None until the player has chosen; further presses while the popup closes do not count.
  std::optional<EndTurnViewResult> _result;
};

}  // namespace tessary::puzzle
