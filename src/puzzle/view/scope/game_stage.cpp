#include "puzzle/view/scope/game_stage.h"

#include "platform/core/async/waits.h"

namespace tessary::puzzle {
namespace {

constexpr std::string_view kTurnZoomLock = "BoardTurnZoomLock";

}  // namespace

GameStage::GameStage(GameState& state, BoardController& board, DragController& drag,
                     IPuzzleAds* ads, IEndTurnSpinner* spinner)
    : _state(state), _board(board), _drag(drag), _ads(ads), _spinner(spinner) {}

Task<> GameStage::ShowOpening() {
  co_await Delay(0.25s);
  if (_ads) _ads->ShowCoreBanner(*this);

  const bool isFirstStart = _state.CurrentRound == 1;
  co_await _board.ShowBoard(isFirstStart);
  co_await _board.AddStarterLetters(isFirstStart);
  co_await Delay(0.5s);
}

void GameStage::LockBoard(PlayerType player) {
  _drag.LockDrag();
  if (player == PlayerType::Local) _board.LockZoom(true, kTurnZoomLock, true);
}

// Only the player's own turns are followed by an advert.
Task<> GameStage::ShowInterlude(PlayerType nextPlayer, int round) {
  if (nextPlayer != PlayerType::Opponent) return Task<>::Resolved();
  if (_spinner && _spinner->ShouldShowSpinnerPopup(round)) return _spinner->ShowSpinnerFlow();
  return _ads ? _ads->WaitForInterstitialAfterRound(round) : Task<>::Resolved();
}

void GameStage::UnlockBoard(PlayerType nextPlayer) {
  _drag.UnlockDrag();
  if (nextPlayer == PlayerType::Local) _board.LockZoom(false, kTurnZoomLock, true);
}

void GameStage::GameEnded() { _drag.SetActive(false); }

}  // namespace tessary::puzzle
