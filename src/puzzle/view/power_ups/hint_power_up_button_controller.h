// The power-up that shows where letters lie. A standard hint shows the letter of one hidden cell;
// the alternative one marks every cell that a tile of the rack would fit.
#pragma once

#include "puzzle/model/rack/deck_model.h"
#include "puzzle/view/power_ups/core_power_up_button_controller.h"

namespace tessary::puzzle {

class DropTargets;
class FooterView;
class SwapPowerUpButtonController;

class HintPowerUpButtonController final : public CorePowerUpButtonController {
 public:
  HintPowerUpButtonController(const PowerUpServices& services, HintPowerUpButtonView& view,
                              const BoardModel& board, const DeckModel& deck,
                              DropTargets& dropTargets, FooterView& footer,
                              SwapPowerUpButtonController& swap);

  // Takes back a standard hint, unless those are meant to stay.
  void TryResetHint();
  void EndTurnStarted() { ClearAlternativeHints(); }
  // For the developer tools.
  void DisplayAllHints();

 private:
  using HintType = BoardTileLetter::HintType;

  bool CanUse() const override;
  void ConsumeFreeUse() override { --_services.State.NumberOfFreeHintsLeft; }
  void PerformAction() override;

  const HintSettings& Settings() const { return _services.Config.GetHintSettings(); }
  // The hidden cells that show no hint, in this game's random order.
  LetterCells GetCandidates() const;
  bool IsDealt(const BoardTileLetter& cell) const;
  BoardTileLetter& GetHintTile() const;
  void ShowStandardHint();
  void CreateTrailTo(BoardTileLetter& cell);
  void OnTrailArrived(BoardTileLetter& cell);
  void ShowAlternativeHint();
  void ClearAlternativeHints();
  void HideHints(HintType type);
  // Drops the hints of revealed cells, and saves the rest with the game.
  void UpdateHints();

  const BoardModel& _board;
  const DeckModel& _deck;
  DropTargets& _dropTargets;
  Handle<FooterView> _footer;
  const int _hintSeed;
  LetterCells _hintsOnTheBoard;
  // The latest standard hint.
  BoardTileLetter* _currentHintTile = nullptr;
  bool _isHinting = false;
};

}  // namespace tessary::puzzle
