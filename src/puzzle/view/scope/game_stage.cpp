/*
 * Stages what surrounds the turns: the opening, the locks on the board, the interlude between two
 * turns and the clean-up at the end. ShowOpening awaits its steps one after another, from the
 * tutorial through the intro to the board and its starter letters. LockBoard and UnlockBoard work
 * as a pair on dragging and zoom. Adverts and the spinner are optional, so their pointers are
 * checked before use.
 */
#include "puzzle/view/scope/game_stage.h"

#include "app/meta/tracking/game_tracking.h"
#include "app/ui/settings/settings_system.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "puzzle/view/tutorial/intro_view_controller.h"
#include "puzzle/view/tutorial/tutorial_view_controller.h"

namespace tessary::puzzle {
namespace {

// Separate keys keep the turn's zoom lock apart from the tutorial's, so that the end of a turn
// does not release the lock of an open tutorial.
constexpr std::string_view kTurnZoomLock = "BoardTurnZoomLock";
constexpr std::string_view kTutorialZoomLock = "TutorialView";

}  // namespace

GameStage::GameStage(GameState& state, const CoreGameConfig& config,
                     CoreMetaProgressionUserStateModel& progression, BoardController& board,
                     DragController& drag, TutorialViewController& tutorial,
                     IntroViewController& intro, TopBarController& topBar, SettingsSystem& settings,
                     IAsyncGameTracking& tracking, IPuzzleAds* ads, IEndTurnSpinner* spinner)
    : _state(state),
      _config(config),
      _progression(progression),
      _board(board),
      _drag(drag),
      _tutorial(tutorial),
      _intro(intro),
      _topBar(topBar),
      _tracking(tracking),
      _ads(ads),
      _spinner(spinner) {
  topBar.SetupTopBar("Gem", "", true);
  tutorial.OnTutorialViewState.Subscribe(
      *this, [this](bool shown) { _board.LockZoom(shown, kTutorialZoomLock, true); });
  settings.OnTutorialButtonClicked.Subscribe(*this,
                                             [this] { ShowTutorial("CoreSettings").Forget(); });
}

Task<> GameStage::ShowOpening() {
  co_await Delay(0.25s);
  if (_config.HowToPlayTutorialAutoShowEnabled(_progression.PlayedLevels()) &&
      _progression.TutorialSeenCount() == 0) {
    // Awaited, so the banner, the intro and the board hold back until the tutorial is done.
    co_await ShowTutorial("AutoShow");
  }
  if (_ads) _ads->ShowCoreBanner(*this);
  co_await ShowIntroView();

  // A resumed game has been introduced already.
  const bool isFirstStart = _state.CurrentRound == 1 && !_state.IsResumed;
  // The flag is true just in round 1 of a new game; a resumed round 1, or a round 3, gives false.
  co_await _board.ShowBoard(isFirstStart);
  co_await _board.AddStarterLetters(isFirstStart);
  co_await Delay(0.5s);
}

void GameStage::LockBoard(PlayerType player) {
  _drag.LockDrag();
  // For the opponent the zoom stays free, while dragging is locked for either player.
  if (player == PlayerType::Local) _board.LockZoom(true, kTurnZoomLock, true);
}

// Only the player's own turns are followed by an advert.
Task<> GameStage::ShowInterlude(PlayerType nextPlayer, int round) {
  if (nextPlayer != PlayerType::Opponent) return Task<>::Resolved();
  // A spinner that is due takes the advert's place, so one interlude never shows both. With
  // neither feature present the task is already resolved.
  if (_spinner && _spinner->ShouldShowSpinnerPopup(round)) return _spinner->ShowSpinnerFlow();
  return _ads ? _ads->WaitForInterstitialAfterRound(round) : Task<>::Resolved();
}

// The board may be looked at while the opponent moves, or while an asynchronous game waits for it.
void GameStage::UnlockBoard(PlayerType) {
  _drag.UnlockDrag();
  // Released whoever comes next, even if LockBoard was called for the opponent and did not take
  // this lock.
  _board.LockZoom(false, kTurnZoomLock, true);
}

void GameStage::GameEnded() {
  // A conceded game leaves at once: nothing of the board is left half-way through its animation.
  if (_state.Conceded) Tween::CompleteEverything();
  _drag.SetActive(false);
  _topBar.CloseShopIfActive();
  _tracking.ResetAsyncTrackingValues();
}

Task<> GameStage::ShowTutorial(std::string openSource) {
  co_await _tutorial.Show(std::move(openSource));
  // Both ways in pass through here, so a tutorial opened from the settings counts too, and
  // ShowOpening, which wants a count of 0, will not show it again by itself.
  _progression.IncreaseTutorialSeenCount();
}

Task<> GameStage::ShowIntroView() {
  const auto look = _state.LevelData.GetCustomData();
  // Without custom data, without a wish for an intro, or once it has been shown, the opening goes
  // on at once and skips the pauses below.
  if (!look || !look->ShowIntroView || _state.IntroShown) co_return;
  co_await Delay(0.15s);
  _intro.Show(*look);
  _state.IntroShown = true;
  // Show is not awaited; this pause is what gives the intro its time before ShowOpening brings in
  // the board.
  co_await Delay(1.5s);
}

}  // namespace tessary::puzzle
