// Offers a lost streak back: free at first, then for a video or for gems.
#pragma once

#include "app/meta/tracking/game_tracking.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "puzzle/view/scope/puzzle_ads.h"
#include "puzzle/view/streak/restore_streak_view.h"
#include "puzzle/view/streak/streak_controller.h"
#include "puzzle/view/turn/gem_payments.h"

namespace tessary::puzzle {

class CorePriceController;

class RestoreStreakController final : public Owner {
 public:
  RestoreStreakController(GameStateController& game, DeckController& deck, StreakController& streak,
                          RestoreStreakView& view, IPuzzleAds* ads, const CoreGameConfig& config,
                          CoreMetaProgressionUserStateModel& progression,
                          CorePriceController& prices, GemPayments& gems,
                          IEconomyTracking& tracking);

  void Show(Seconds delay);

  // The offer has gone, whatever came of it.
  Event<> OnHide;

 private:
  enum class RestoreMode { Free, RewardedVideo, Gems };

  RestoreMode ChooseRestoreMode() const;
  int GetGemPrice() const;
  void OnRestoreButtonPressed();
  Task<> ShowRewardedVideo();
  Task<> TryBuyWithGems();
  void OnRestoreSuccess();
  void OnRestoreFail();
  void Hide();

  GameStateController& _game;
  DeckController& _deck;
  StreakController& _streak;
  Handle<RestoreStreakView> _view;
  IPuzzleAds* _ads;
  const CoreGameConfig& _config;
  CoreMetaProgressionUserStateModel& _progression;
  CorePriceController& _prices;
  GemPayments& _gems;
  IEconomyTracking& _tracking;
  RestoreMode _currentRestoreMode = RestoreMode::Free;
  // Restores bought with gems in this game.
  int _currentPriceIndex = 0;
};

}  // namespace tessary::puzzle
