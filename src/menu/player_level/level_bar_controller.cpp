/*
 * Keeps the level bar in step with the player's progress: it first draws the level and experience
 * last seen, then animates towards the current ones when a collection message for experience
 * arrives. The constructor draws the bar, registers it as a receiver and marks the level-up flows
 * as in progress if there is unseen progress. After an animation the flow is either completed or,
 * if a level is still unseen, left open while OnLeveledUp tells the listeners. The experience is
 * then stored as seen, and Dispose detaches the view and the receiver.
 */
#include "menu/player_level/level_bar_controller.h"

#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/ui/common/screen_input_blocker.h"
#include "menu/player_level/player_level_progression_ladder_controller.h"
#include "platform/core/async/waits.h"

namespace tessary::menu {

LevelBarController::LevelBarController(
    LevelBarView& view, PlayerLevelProgressionModel& playerLevelProgressionModel,
    PlayerProgressionApplicationSetting& playerProgressionApplicationSetting,
    MetaProgressionUserStateModel& userStateModel,
    ICollectionMessagesController& collectionMessagesController,
    TessaryWalletWrapper& tessaryWalletWrapper,
    PlayerLevelProgressionLadderController& playerProgressionLadderController,
    ScreenInputBlockerController& screenInputBlockerController)
    : _view(view),
      _playerLevelProgressionModel(playerLevelProgressionModel),
      _playerProgressionApplicationSetting(playerProgressionApplicationSetting),
      _userStateModel(userStateModel),
      _collectionMessagesController(collectionMessagesController),
      _tessaryWalletWrapper(tessaryWalletWrapper),
      _playerProgressionLadderController(playerProgressionLadderController),
      _screenInputBlockerController(screenInputBlockerController) {
  view.OnButtonClicked.Subscribe(*this, [this] { OnButtonClicked(); });
  view.SleepingLevelUpFlowComplete.Subscribe(
      *this, [this](bool leveledUp) { OnSleepingLevelUpFlowComplete(leveledUp); });
  // Draws the seen values, not the current ones, so that the bar can later move from where the
  // player left it.
  SetupView(false);
  _collectionMessagesController.RegisterReceiver(*this, true, kReceiverPriority);
  _playerProgressionApplicationSetting.OnSettingsUpdated.Subscribe(
      *this, [this](const PlayerProgressionData&) { OnSettingsUpdated(); });
  const PlayerLevelProgressionModel& model = _playerLevelProgressionModel;
  // Both tests are needed: seen level 4 with 20 experience against level 5 with 20 differs only in
  // the level. Experience is tested for any difference, as it can also be lower than what was
  // seen, for example after a new level.
  if (model.SeenLevel() < model.Level() || model.SeenExperience() != model.Experience()) {
    _playerLevelProgressionModel.SetSleepingLevelUpFlowInProgress();
    _playerLevelProgressionModel.SetLevelUpFlowInProgress();
  }
  _playerLevelProgressionModel.AttachLevelBar(*this);
}

// The constructor draws without force; a settings update forces the redraw, because the first draw
// may already have cleared _firstTime.
void LevelBarController::SetupView(bool force) {
  if (!_firstTime && !force) return;
  if (!_view) return;
  PlayerLevelProgressionModel& model = _playerLevelProgressionModel;
  const std::int64_t level = model.SeenLevel();
  const std::int64_t experience = model.SeenExperience();
  const std::int64_t requirement = model.GetExperienceForLevel(level);
  // At the highest level there is no next one to fill the bar towards, so rewards are not looked
  // up.
  if (level >= model.GetMaxPossibleLevel()) {
    _view->SetAsLastLevel(level, false, std::nullopt).Forget();
    return;
  }
  const std::vector<KeyAmountPair> rewards = model.GetRewardsForLevel(level);
  // A level without rewards is passed as no list at all, not as an empty one.
  if (rewards.empty()) {
    _view->SetPlayerProgress(level, experience, requirement, std::nullopt,
                             model.GetSuitcaseTypeForLevel(level));
    return;
  }
  std::vector<economy::CurrencyAmount> pairs;
  for (const KeyAmountPair& reward : rewards) {
    const auto* instance = _tessaryWalletWrapper.GetCurrencyInstance(reward.Key);
    // A reward whose currency the wallet does not know stays in the list as null with amount 0, so
    // the view still gets one entry per reward in the same order.
    pairs.push_back({instance ? &instance->Currency() : nullptr, instance ? reward.Amount : 0});
  }
  _view->SetPlayerProgress(level, experience, requirement, std::move(pairs),
                           model.GetSuitcaseTypeForLevel(level));
  _firstTime = false;
}

// Only the first update after the bar was made can bring a changed ladder.
void LevelBarController::OnSettingsUpdated() {
  if (_settingsHandled) return;
  _settingsHandled = true;
  // The flag above is set whatever the outcome, so later updates are ignored even if this one had
  // nothing to cap.
  if (_playerLevelProgressionModel.CapExperienceIfLevelUpThresholdChanged()) SetupView(true);
}

void LevelBarController::OnButtonClicked() {
  _playerProgressionLadderController.Setup(PlayerLevelProgressionLadderData{}).AddToFlow().Forget();
}

std::vector<CollectionMessageReceiverData> LevelBarController::FilterCollectionMessagesToReceive(
    const std::vector<CollectionMessage>& messages) {
  std::vector<CollectionMessageReceiverData> entries;
  if (!_view) return entries;
  for (const CollectionMessage& message : messages) {
    // Each accepted message gets an entry of its own, aimed at the bar: experience messages of 10,
    // 0 and 5 give two entries. Without a view nothing is accepted.
    if (message.Key != PlayerLevelProgressionModel::kCollectionMessageKey || message.Amount < 1)
      continue;
    entries.push_back({.AnimationTargetPosition = _view->GetTransform().Position(),
                       .CollectionMessages = {message}});
  }
  return entries;
}

Task<> LevelBarController::AnimateProgress() {
  PlayerLevelProgressionModel& model = _playerLevelProgressionModel;
  // Without a view the animation is skipped, but the flow still has to be settled below.
  if (_view)
    co_await _view->AnimateProgress(model.GetAnimateProgressData(), model.GetMaxPossibleLevel());
  // A seen level still behind the real one means that a level-up is waiting to be shown. The flow
  // then stays open, and input is unblocked so that the player can act on it.
  if (model.SeenLevel() == model.Level()) {
    model.SetLevelUpFlowComplete();
  } else {
    OnLeveledUp.Raise();
    _screenInputBlockerController.RemoveBlock();
  }
  // Stored in both cases, but only after the animation, so one that never finishes leaves the old
  // value to start from next time.
  _userStateModel.SetSeenExperience(model.Experience());
}

// Finishes only when the level-up flow is over, not when the bar stops moving, so whatever awaits
// this task is held until then.
Task<> LevelBarController::AllocateCollectionMessages(CollectionMessageReceiverData) {
  co_await AnimateProgress();
  PlayerLevelProgressionModel& model = _playerLevelProgressionModel;
  if (model.SeenLevel() == model.Level()) {
    model.SetLevelUpFlowComplete();
    co_return;
  }
  // Dispose cancels this source, so the wait does not outlive the bar; the cancellation is
  // swallowed and the task ends normally.
  const CancellationToken token = _levelUpFlowCts.Restart();
  co_await SuppressCancellation(
      WaitUntil(*this, [&model] { return !model.IsLevelUpFlowPendingOrInProgress(); }, token));
}

// Without a level-up this closes both flows that the constructor marked as in progress. With one,
// they stay open for the listeners of OnLeveledUp. The seen experience and the input block are
// settled either way.
void LevelBarController::OnSleepingLevelUpFlowComplete(bool leveledUp) {
  if (leveledUp) {
    OnLeveledUp.Raise();
  } else {
    _playerLevelProgressionModel.SetSleepingLevelUpFlowCompleted();
    _playerLevelProgressionModel.SetLevelUpFlowComplete();
  }
  _userStateModel.SetSeenExperience(_playerLevelProgressionModel.Experience());
  _screenInputBlockerController.RemoveBlock();
}

void LevelBarController::Dispose() {
  // A repeated call must not unregister the receiver again.
  if (_disposed) return;
  _disposed = true;
  if (_view) {
    // Clear drops every subscriber of these two events, not just this controller.
    _view->OnButtonClicked.Clear();
    _view->SleepingLevelUpFlowComplete.Clear();
  }
  _collectionMessagesController.UnregisterReceiver(*this);
  // Releases an AllocateCollectionMessages that is still waiting for the level-up flow.
  _levelUpFlowCts.Cancel();
}

}  // namespace tessary::menu
