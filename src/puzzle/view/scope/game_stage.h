// The presentation around the turns: the opening, the locks while a turn is shown, and what comes
// between two turns.
#pragma once

#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "puzzle/model/game/game_stage.h"
#include "puzzle/view/board/board_controller.h"
#include "puzzle/view/scope/puzzle_ads.h"

namespace tessary {
class IAsyncGameTracking;
class SettingsSystem;
class TopBarController;
}  // namespace tessary

namespace tessary::puzzle {

class IntroViewController;
class TutorialViewController;

// Serves one game as its IGameStage. The constructor ties its event subscriptions to this owner,
// and the services held by reference must outlive it.
class GameStage final : public Owner, public IGameStage {
 public:
  GameStage(GameState& state, const CoreGameConfig& config,
            CoreMetaProgressionUserStateModel& progression, BoardController& board,
            DragController& drag, TutorialViewController& tutorial, IntroViewController& intro,
            TopBarController& topBar, SettingsSystem& settings, IAsyncGameTracking& tracking,
            IPuzzleAds* ads, IEndTurnSpinner* spinner);

  Task<> ShowOpening() override;
  void LockBoard(PlayerType player) override;
  // Gives a resolved task when there is nothing to show, so a caller can await it in every case.
  Task<> ShowInterlude(PlayerType nextPlayer, int round) override;
  void UnlockBoard(PlayerType nextPlayer) override;
  void GameEnded() override;

 private:
  // Takes the text by value, because the coroutine may suspend and outlast a string that the
  // caller only lent.
  Task<> ShowTutorial(std::string openSource);
  Task<> ShowIntroView();

  // Not const, as ShowIntroView records here that the intro was shown.
  GameState& _state;
  const CoreGameConfig& _config;
  CoreMetaProgressionUserStateModel& _progression;
  BoardController& _board;
  DragController& _drag;
  TutorialViewController& _tutorial;
  IntroViewController& _intro;
  TopBarController& _topBar;
  IAsyncGameTracking& _tracking;
  // Null in a game without adverts, and checked before each use; the same holds for the spinner
  // below.
  IPuzzleAds* _ads;
  IEndTurnSpinner* _spinner;
};

}  // namespace tessary::puzzle
