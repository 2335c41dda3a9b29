/*
 * Runs the offer of a lost streak. Show picks a price, puts the matching badge on the panel and
 * slides it in; a press on the button then follows the path of that same price, because the mode
 * is kept from Show until the press. The three paths meet in OnRestoreSuccess, which restores the
 * streak in the game state, lights the bar and has the deck spawn its rewards. A close or a
 * countdown that runs out ends in OnRestoreFail instead.
 */
#include "puzzle/view/streak/restore_streak_controller.h"

#include "puzzle/model/contract/core_price_controller.h"

namespace tessary::puzzle {
namespace {

constexpr Seconds kCountdownTime = 10s;
// The video's placement, and the purchase's reason.
const std::string kRestoreStreak = "restore_streak";

}  // namespace

RestoreStreakController::RestoreStreakController(GameStateController& game, DeckController& deck,
                                                 StreakController& streak, RestoreStreakView& view,
                                                 IPuzzleAds* ads, const CoreGameConfig& config,
                                                 CoreMetaProgressionUserStateModel& progression,
                                                 CorePriceController& prices, GemPayments& gems,
                                                 IEconomyTracking& tracking)
    : _game(game),
      _deck(deck),
      _streak(streak),
      _view(view),
      _ads(ads),
      _config(config),
      _progression(progression),
      _prices(prices),
      _gems(gems),
      _tracking(tracking) {
  view.Setup(kCountdownTime);
  view.OnRestoreButtonClicked.Subscribe(*this, &RestoreStreakController::OnRestoreButtonPressed);
  view.OnCloseWithoutRestore.Subscribe(*this, &RestoreStreakController::OnRestoreFail);
}

void RestoreStreakController::Show(Seconds delay) {
  // With streaks off the panel does not open, and this call raises no OnHide either.
  if (!_streak.IsStreakEnabled()) return;
  _currentRestoreMode = ChooseRestoreMode();
  switch (_currentRestoreMode) {
    case RestoreMode::Free:
      _view->SetPriceFree();
      break;
    case RestoreMode::RewardedVideo:
      _view->SetPriceRewardedVideo();
      break;
    case RestoreMode::Gems:
      _view->SetGemPrice(GetGemPrice());
      break;
  }
  _view->Show(delay);
}

RestoreStreakController::RestoreMode RestoreStreakController::ChooseRestoreMode() const {
  const StreakSettings& settings = _config.GetStreakSettings();
  // With two free restores in the settings, a used count of 0 or 1 gives Free, and 2 moves on to
  // the paid modes.
  if (_progression.FreeRestoresUsed() < settings.FreeStreakRestores) return RestoreMode::Free;
  // The ads pointer may be null, so it is tested before the call. Gems are the fallback when no
  // video can be had.
  const bool hasVideo = !settings.RestoreStreakWithGems && _ads && _ads->IsRewardedAdAvailable();
  return hasVideo ? RestoreMode::RewardedVideo : RestoreMode::Gems;
}

int RestoreStreakController::GetGemPrice() const {
  const StreakSettings& settings = _config.GetStreakSettings();
  // The index moves only after a gem payment, so the price shown and the price charged are worked
  // out from the same step.
  return _prices.GetMultipliedPrice(GetIncrementedPrice(
      settings.StreakRestoreGemPrice, settings.RestoreStreakIncrementedPrice, _currentPriceIndex));
}

void RestoreStreakController::OnRestoreButtonPressed() {
  switch (_currentRestoreMode) {
    case RestoreMode::Free:
      OnRestoreSuccess();
      _progression.UsedFreeRestoreStreak();
      break;
    case RestoreMode::RewardedVideo:
      ShowRewardedVideo().Forget();
      break;
    case RestoreMode::Gems:
      TryBuyWithGems().Forget();
      break;
  }
}

Task<> RestoreStreakController::ShowRewardedVideo() {
  // The mode is RewardedVideo only if the ads pointer was set, so it is not tested again.
  // Availability is, since it may have changed while the offer was open.
  if (!_ads->IsRewardedAdAvailable()) co_return;
  // Lives in the coroutine's frame, so it spans the wait for the video and the restore after it.
  const auto hold = _game.HoldTurn();
  Hide();
  if (!co_await _ads->ShowRewardedVideo(kRestoreStreak)) co_return;
  _tracking.TrackRewardedVideoShown(kRestoreStreak);
  OnRestoreSuccess();
}

Task<> RestoreStreakController::TryBuyWithGems() {
  if (_gems.TryPay(GetGemPrice(), {kRestoreStreak})) {
    // Raised after the payment, so this restore costs the price shown and the next one is worked
    // out a step further.
    ++_currentPriceIndex;
    OnRestoreSuccess();
  } else {
    co_await _gems.OpenShop();
    // The press froze the countdown. Once the shop's task is done it runs on, with the offer still
    // open for another press.
    _view->FreezeTimer(false);
  }
}

void RestoreStreakController::OnRestoreSuccess() {
  _game.RestoreStreak();
  // The streak is read after the game has restored it, so these two calls must keep their order.
  // The lighting time is handed on to the deck.
  const Seconds lighting = _streak.RestoreStreak(_game.GetStreak(PlayerType::Local));
  _deck.TrySpawnStreakRewards(lighting, true).Forget();
  Hide();
}

void RestoreStreakController::OnRestoreFail() {
  _game.ResetRestoreStreak();
  Hide();
}

void RestoreStreakController::Hide() {
  _view->Hide();
  OnHide.Raise();
}

}  // namespace tessary::puzzle
