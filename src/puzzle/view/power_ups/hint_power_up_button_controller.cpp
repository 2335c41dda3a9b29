/*
 * Runs the hint power-up in one of two modes, chosen by the settings. Standard mode picks one
 * hidden cell, sends a trail to it and shows its letter when the trail arrives; alternative mode
 * marks the hidden cells with dealt letters at once. _currentHintTile is the latest standard hint,
 * _hintsOnTheBoard lists the hints that UpdateHints saves, and _isHinting bars a second use
 * meanwhile. A swap clears the alternative marks, and the result of a turn drops the hints of
 * revealed cells.
 */
#include "puzzle/view/power_ups/hint_power_up_button_controller.h"

#include <algorithm>
#include <utility>

#include "platform/core/random/random.h"
#include "platform/core/random/shuffle.h"
#include "platform/engine/assets/asset_catalog.h"
#include "puzzle/view/boosters/booster_trail.h"
#include "puzzle/view/footer/footer_view.h"
#include "puzzle/view/power_ups/swap_power_up_button_controller.h"
#include "puzzle/view/rack/drop_targets.h"
#include "puzzle/view/turn/puzzle_feedback.h"

namespace tessary::puzzle {
namespace {

// The pointers to members let code shared with the swap button work on the hint counters without
// naming them.
constexpr PowerUpKind kHint{.CurrencyId = "Hint",
                            .FreeTrackingReason = "free_hint",
                            .ResourceTrackingReason = "paid_hint",
                            .PackTrackingReason = "purchase_three_hints",
                            .Objective = "hint",
                            .ButtonType = PowerUpButtonType::Hint,
                            .FreeUses = &GameState::NumberOfFreeHintsLeft,
                            .PaidUses = &GameState::PaidHintsUsed,
                            .PaidUsesInTurn = &GameState::PaidHintsUsedCurrentTurn,
                            .CountPaidUse = &GameState::UsePaidHint};

// The last hidden cell needs no pointing out.
constexpr int kMinHiddenCells = 2;

}  // namespace

HintPowerUpButtonController::HintPowerUpButtonController(
    const PowerUpServices& services, HintPowerUpButtonView& view, const BoardModel& board,
    const DeckModel& deck, DropTargets& dropTargets, FooterView& footer,
    SwapPowerUpButtonController& swap)
    : CorePowerUpButtonController(
          services, kHint, services.Config.HintSettings ? &*services.Config.HintSettings : nullptr,
          view),
      _board(board),
      _deck(deck),
      _dropTargets(dropTargets),
      _footer(footer),
      _hintSeed(Random::Shared().Range(1, 1000)) {
  services.Game.OnEndTurnResult.Subscribe(*this, [this](const EndTurnResult&) { UpdateHints(); });
  // The marks were chosen for the letters in the rack, so they no longer hold once those are
  // swapped.
  swap.OnActionPerformed.Subscribe(*this, [this] { ClearAlternativeHints(); });
  // The board shows the saved hints while it is built.
  for (BoardTileLetter* cell : board.UnRevealedTiles()) {
    // Without this, GetCandidates could offer these cells again, and the next UpdateHints would
    // overwrite the saved list without them.
    if (Contains(services.State.ActiveHints, cell->Coordinate)) _hintsOnTheBoard.push_back(cell);
  }
}

// _isHinting stays set until the trail lands or, in alternative mode, until the marks are cleared.
// GetHintTile takes the first candidate unchecked, so it relies on the last test here.
bool HintPowerUpButtonController::CanUse() const {
  return !_isHinting && _board.GetNumAvailableLetters() >= kMinHiddenCells &&
         !GetCandidates().empty();
}

void HintPowerUpButtonController::PerformAction() {
  _isHinting = true;
  _services.Feedback.Play(_services.Feedback.Sounds.HintButton);
  if (Settings().UseAlternativeHintLogic) {
    ShowAlternativeHint();
  } else {
    ShowStandardHint();
  }
}

LetterCells HintPowerUpButtonController::GetCandidates() const {
  LetterCells cells =
      ShuffleUtils::Shuffle(_board.UnRevealedTiles(), ShuffleUtils::kAll, _hintSeed);
  std::erase_if(cells, [this](BoardTileLetter* cell) {
    return cell == _currentHintTile || Contains(_hintsOnTheBoard, cell);
  });
  return cells;
}

bool HintPowerUpButtonController::IsDealt(const BoardTileLetter& cell) const {
  return Contains(_services.State.GetDeckLetters(), cell.Letter());
}

// Prefers a cell whose letter the player can place now. If the shuffled candidates are Q, E, A and
// the deck letters are E and A, the search stops at E; E is returned if a tile that is not wild
// shows it, and otherwise Q, the first candidate.
BoardTileLetter& HintPowerUpButtonController::GetHintTile() const {
  const LetterCells candidates = GetCandidates();
  if (_services.Config.TakeHintLetterFromPlayerDeck()) {
    const auto dealt =
        std::ranges::find_if(candidates, [this](auto* cell) { return IsDealt(*cell); });
    // Reads through dealt, so it may run only after the test against end() below.
    const auto showsIt = [&](const auto& tile) {
      return !tile->IsWildTile && tile->Letter() == (*dealt)->Letter();
    };
    if (dealt != candidates.end() &&
        std::ranges::any_of(_deck.GetTilesFromDeckAndBoard(), showsIt)) {
      return **dealt;
    }
  }
  return *candidates.at(0);
}

void HintPowerUpButtonController::ShowStandardHint() {
  BoardTileLetter& cell = GetHintTile();
  // Comes after the choice of the cell: once reset, the old hint's cell would be a candidate again
  // and could be picked twice running.
  TryResetHint();
  if (Settings().PersistHintsVisibility) _hintsOnTheBoard.push_back(&cell);
  _currentHintTile = &cell;
  cell.SetPendingVisibleLetter(true);
  CreateTrailTo(cell);
  UpdateHints();
}

void HintPowerUpButtonController::CreateTrailTo(BoardTileLetter& cell) {
  SceneObject& cells = _dropTargets.BoardDropTarget().Container();
  auto& trail = AssetCatalog::Current().Instantiate<BoosterTrail>("BoosterTrail", &cells);
  trail.GetTransform().SetPosition(Vec2{_footer->GetHintButtonTarget().GetTransform().Position()});
  trail.Init({.TargetTransform = cells,
              .TargetPosition = Vec3{cell.Coordinate, 0},
              .OnComplete = [self = Handle(*this), &cell] {
                // The controller may be gone when the trail arrives, hence the checked handle. The
                // cell is a plain reference and must live until then.
                if (self) self->OnTrailArrived(cell);
              }});
}

void HintPowerUpButtonController::OnTrailArrived(BoardTileLetter& cell) {
  _isHinting = false;
  // Undone even if the hint was withdrawn during the flight, or the button would stay blocked.
  cell.SetPendingVisibleLetter(false);
  // The turn may have ended during the flight.
  if (&cell == _currentHintTile && _board.IsHidden(cell.Coordinate)) {
    cell.SetHintVisible(true, HintType::Standard);
  }
}

void HintPowerUpButtonController::TryResetHint() {
  if (Settings().PersistHintsVisibility || Settings().UseAlternativeHintLogic) return;
  // Joining the list lets HideHints treat this cell like the restored ones. Clearing the pointer
  // also keeps a trail still in flight from showing its letter on arrival.
  if (_currentHintTile) _hintsOnTheBoard.push_back(std::exchange(_currentHintTile, nullptr));
  HideHints(HintType::Standard);
  UpdateHints();
}

void HintPowerUpButtonController::ShowAlternativeHint() {
  for (BoardTileLetter* cell : _board.UnRevealedTiles()) {
    if (!IsDealt(*cell) || cell->IsLetterVisible()) continue;
    _hintsOnTheBoard.push_back(cell);
    cell->SetHintVisible(true, HintType::Alternative);
  }
  // The marks last for this sitting only, but the use is spent for good.
  _services.Game.Save();
}

void HintPowerUpButtonController::ClearAlternativeHints() {
  // Swaps and turn ends call this in standard mode too, where going on would hide hints meant to
  // stay and lift _isHinting during a flight.
  if (!Settings().UseAlternativeHintLogic) return;
  HideHints(HintType::Alternative);
  _isHinting = false;
  UpdateHints();
}

void HintPowerUpButtonController::HideHints(HintType type) {
  for (BoardTileLetter* cell : std::exchange(_hintsOnTheBoard, {})) {
    cell->SetHintVisible(false, type);
    // A cell revealed while it was hinted must keep its letter on view after the hint goes.
    if (_board.IsRevealed(cell->Coordinate)) cell->SetLetterVisible(true);
  }
}

void HintPowerUpButtonController::UpdateHints() {
  const HintType type =
      Settings().UseAlternativeHintLogic ? HintType::Alternative : HintType::Standard;
  // Loops over a copy, because the erase below would invalidate iterators into the list itself.
  for (BoardTileLetter* cell : LetterCells(_hintsOnTheBoard)) {
    if (!_board.IsRevealed(cell->Coordinate)) continue;
    cell->SetHintVisible(false, type);
    cell->SetLetterVisible(true);
    std::erase(_hintsOnTheBoard, cell);
  }
  // With hints on three cells, one of them now revealed, two are saved. A standard hint that is
  // not meant to persist sits only in _currentHintTile, so it is not among them.
  _services.Game.UpdateActiveHints(CoordinatesOf(_hintsOnTheBoard));
}

void HintPowerUpButtonController::DisplayAllHints() {
  ClearAlternativeHints();
  for (BoardTileLetter* cell : GetCandidates()) {
    _hintsOnTheBoard.push_back(cell);
    cell->SetHintVisible(true, HintType::Standard);
  }
  UpdateHints();
}

}  // namespace tessary::puzzle
