/*
 * Drives the home screen badge of a collection competition. The score on display is kept in
 * _currentScoreValue and drawn as progress within the current step of the reward ladder.
 * UpdateBadge jumps to the player's real score, while SoftUpdateBadge adds points just received
 * and animates the change with screen input blocked. One cancellation source belongs to the
 * running animation and another to the delayed hiding of the progress bar, so each can be stopped
 * without the other.
 */
#include "features/live_events/collection/collection_badge_service.h"

#include "app/game/collection/collection_messages.h"
#include "app/shell/time/time_utility.h"
#include "app/ui/common/screen_input_blocker.h"
#include "features/live_events/collection/competition_collection_badge.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/core/lifetime/scope_exit.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {
namespace {

using namespace RewardLadderExtensions;

// The callers catch the exception and carry on, so this is where the failure leaves a trace.
void Report(const std::string& message) {
  CDebug::LogError(message);
  CrashReporter::LogException(message);
}

}  // namespace

CollectionBadgeService::CollectionBadgeService(
    CompetitionPopupService& popupService, CollectionGameEventData applicationSetting,
    ICollectionMessagesController& collectionMessageController,
    competitions::CompetitionPtr competition,
    ScreenInputBlockerController& screenInputBlockerController)
    : CompetitionBadgeService(std::move(competition)),
      _popupService(popupService),
      _applicationSetting(std::move(applicationSetting)),
      _screenInputBlockerController(screenInputBlockerController),
      _collectionMessageController(collectionMessageController) {}

bool CollectionBadgeService::BadgeDestroyed() const {
  return !_badge || _badge->Object().IsDestroyed();
}

// Also null when the badge is of another type, so callers have to test the result even while a
// badge is on screen.
CompetitionCollectionBadge* CollectionBadgeService::CollectionBadge() const {
  return BadgeDestroyed() ? nullptr : dynamic_cast<CompetitionCollectionBadge*>(_badge.Get());
}

int CollectionBadgeService::PlayerScore() const {
  const auto& player = _competition ? _competition->Player() : nullptr;
  return player ? static_cast<int>(player->GetScore()) : 0;
}

bool CollectionBadgeService::BadgeShouldBeDisplayed() {
  if (!_competition) return false;
  try {
    // The end time itself already counts as over. If this check throws, the failure is logged and
    // the stage and registration below decide alone.
    if (_competition->Definition().EndTimeUtc <= TimeUtility::GetCurrentServerTime()) return false;
  } catch (const std::exception& failure) {
    CDebug::LogError(failure.what());
  }
  return _competition->Stage() == competitions::CompetitionStage::Running &&
         _competition->RegistrationStatus() == competitions::RegistrationStatus::Registered;
}

void CollectionBadgeService::OnBadgeAdded(HomeScreenBadge& badge) {
  CompetitionBadgeService::OnBadgeAdded(badge);
  auto* collectionBadge = CollectionBadge();
  if (!collectionBadge) return;
  collectionBadge->SetEndTime(_competition->Definition().EndTimeUtc);
  HideProgressBarAfterDelay(*collectionBadge).Forget();
  // Set before the call below, which draws from this field.
  _currentScoreValue = PlayerScore();
  SetBadgeProgress();
}

void CollectionBadgeService::SetBadgeProgress() {
  auto* badge = CollectionBadge();
  const RewardLadder& ladder = _applicationSetting.RewardLadder;
  // Without steps there is no amount to measure progress against, so the badge keeps what it
  // shows.
  if (!badge || ladder.Steps.empty()) return;
  badge->SetProgress(CalculateCollectedResourceOnThisStep(ladder, _currentScoreValue),
                     CalculateStep(ladder, _currentScoreValue).Amount);
}

void CollectionBadgeService::UpdateBadge() {
  try {
    // With an unchanged score this returns before the cancel below, so an animation already
    // running towards that score may finish.
    if (BadgeDestroyed() || _currentScoreValue == PlayerScore()) return;
    // Stopped first, so that the old animation does not go on drawing over the value set below.
    CancelAnimation();
    _currentScoreValue = PlayerScore();
    SetBadgeProgress();
  } catch (const std::exception& failure) {
    Report(failure.what());
  }
}

void CollectionBadgeService::SoftUpdateBadge(int scoreReceived) {
  SoftUpdate(scoreReceived).Forget();
}

Task<> CollectionBadgeService::SoftUpdate(int scoreReceived) {
  // The points are not added in this case either; the displayed score is read afresh from the
  // player when a badge is added.
  if (BadgeDestroyed()) co_return;
  _screenInputBlockerController.BlockView();
  // Lifts the block on each way out, including an exception or a cancellation during the
  // animation.
  const ScopeExit release([this] { _screenInputBlockerController.RemoveBlock(); });
  try {
    const RewardLadder& ladder = _applicationSetting.RewardLadder;
    const int oldStep = CalculateStepAsInt(ladder, _currentScoreValue);
    const int newStep = CalculateStepAsInt(ladder, _currentScoreValue + scoreReceived);
    // Raised only after both steps are known, and before the animation, which takes its target
    // from this field.
    _currentScoreValue += scoreReceived;
    co_await AnimateBadgeProgress(oldStep != newStep);
  } catch (const OperationCanceled&) {
    // Passed on, so that a cancellation is not reported as a failure by the handler below.
    throw;
  } catch (const std::exception& failure) {
    Report(failure.what());
  }
}

// On a level up the bar runs to its maximum, is reset to 0 with the new step's amount, and then
// runs to the progress within that step. A gain that crosses several steps still fills the bar
// only once.
Task<> CollectionBadgeService::AnimateBadgeProgress(bool levelUp) {
  const CancellationToken token = _animateProgressCts.Restart();
  Handle<CompetitionCollectionBadge> badge = CollectionBadge();
  const RewardLadder& ladder = _applicationSetting.RewardLadder;
  if (!badge || ladder.Steps.empty()) co_return;
  // The badge can be destroyed while this coroutine is suspended, so this is asked again after
  // each await before the badge is touched.
  const auto gone = [&] { return !badge || badge->Object().IsDestroyed(); };
  if (levelUp) {
    co_await ShowProgressBar(badge);
    if (gone() || token.IsCancellationRequested()) co_return;
    // The cancellation does not surface as an exception here, which is why the token is tested on
    // the next line.
    co_await SuppressCancellation(badge->AnimateProgressToMax(token));
    if (gone() || token.IsCancellationRequested()) co_return;
    badge->SetProgress(0, CalculateStep(ladder, _currentScoreValue).Amount);
    if (gone() || token.IsCancellationRequested()) {
      if (!gone()) badge->HideProgressBar(false).Forget();
      co_return;
    }
  } else {
    co_await ShowProgressBar(badge);
    if (gone() || token.IsCancellationRequested()) co_return;
  }
  co_await SuppressCancellation(badge->AnimateProgress(
      CalculateCollectedResourceOnThisStep(ladder, _currentScoreValue), token));
  if (!gone() && !token.IsCancellationRequested()) HideProgressBarAfterDelay(badge).Forget();
}

Task<> CollectionBadgeService::ShowProgressBar(Handle<CompetitionCollectionBadge> badge) {
  // Drops a hide that is still waiting from an earlier update, which would otherwise take the bar
  // away during the new animation.
  _hideProgressCts.Cancel();
  if (badge) co_await badge->ShowProgressBar();
}

Task<> CollectionBadgeService::HideProgressBarAfterDelay(Handle<CompetitionCollectionBadge> badge) {
  // Each call renews the source, so the delay counts from the latest request.
  const CancellationToken token = _hideProgressCts.Restart();
  const bool cancelled = co_await SuppressCancellation(Delay(kHideDelay, token));
  if (cancelled || token.IsCancellationRequested()) co_return;
  // Tested after the delay, because the badge may have gone in the meantime.
  if (badge && !badge->Object().IsDestroyed()) badge->HideProgressBar(false).Forget();
}

void CollectionBadgeService::OnBadgeClicked(HomeScreenBadge& badge) {
  try {
    // Thrown inside the function's own try, so that a missing badge or competition ends in the
    // same report as other failures and does not reach the caller.
    if (BadgeDestroyed()) throw std::runtime_error("badge is null for collection event.");
    const std::string& name = badge.Object().Name();
    if (!_competition) {
      throw std::runtime_error("_competition is null for event " + _applicationSetting.Name +
                               " with badge " + name + ".");
    }
    // The popup data gets its own copy of the event settings but shares the competition with this
    // service.
    auto data = std::make_shared<CollectionGameEventPopupData>(
        _competition, std::make_shared<CollectionGameEventData>(_applicationSetting),
        _competition->Player());
    data->CollectionSprite = _collectionMessageController.GetSpriteForCollectionMessage(
        _applicationSetting.CollectionItem);
    _popupService.ShowMainPopup(std::move(data)).Forget();
  } catch (const std::exception& failure) {
    Report(failure.what());
  }
}

}  // namespace tessary
