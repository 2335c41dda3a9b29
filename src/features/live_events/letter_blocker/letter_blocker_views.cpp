/*
 * Draws the welcome popup and the path of levels, and plays the avatar's move along that path. A
 * view is filled by WillShow, which reads the view data and sets texts, timers and panels. The
 * progression view hands the path to its container, which picks the component with the right
 * number of steps and places the avatar at the last level watched. If there is something new,
 * AnimateProgress then unlocks the step, moves the avatar, reports the level as seen and raises
 * the completion event. Clicks leave the views as events, and the start and continue buttons also
 * notify the popup scheduler.
 */
#include "features/live_events/letter_blocker/letter_blocker_views.h"

#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/shell/widgets/label_timer.h"
#include "app/ui/common/speech_bubble.h"
#include "app/ui/resources/resource_view.h"
#include "app/ui/rewards/giftbox.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/core/text/strings.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/text/text.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {
namespace {

std::string Counter(std::int64_t level, std::int64_t levels) {
  return std::to_string(level) + "/" + std::to_string(levels);
}

// The term is a key to translate; the number replaces "{0}" afterwards, so a translation without
// that mark shows no number.
std::string WithNumber(std::string_view term, std::int64_t number) {
  return ReplaceAll(Terms::Current().Translate(term), "{0}", std::to_string(number));
}

}  // namespace

void LetterBlockerWelcomeView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("StartButton", _startButton)("Welcome", _welcome)("Failed", _failed);
  f("FailedTimer", _failedTimer)("InfoText", _infoText)("FailedText", _failedText);
  f("WelcomeTimer", _welcomeTimer)("FailedTextNextEventAvailable", _failedTextNextEventAvailable);
  f("FailedTextNextEventNotAvailable", _failedTextNextEventNotAvailable);
  f("InfoTextString", _infoTextString);
}

void LetterBlockerWelcomeView::OnEnable() {
  UIPopupView::OnEnable();
  // Cancelling first keeps one subscription however often the view is enabled; two would raise a
  // click twice.
  _startClicks.Cancel();
  if (_startButton)
    _startClicks =
        _startButton->Clicked.Subscribe(*this, &LetterBlockerWelcomeView::StartButtonClicked);
}

void LetterBlockerWelcomeView::WillShow(std::shared_ptr<const LetterBlockerViewData> viewData) {
  _viewData = std::move(viewData);
  if (!_viewData) return;
  if (_welcomeTimer) {
    _welcomeTimer->Initialize(_viewData->GetEndTime(), LabelTimer::Format::Hsm);
    _welcomeTimer->StartTimer();
  }
  // Asked once, so that the texts, both panels and the button agree even if the cooldown runs out
  // meanwhile.
  const bool cooldown = _viewData->IsInCooldown();
  if (cooldown) {
    if (_failedTimer) {
      _failedTimer->Object().SetActive(true);
      // NextTry can be dereferenced because IsInCooldown is true only when it holds a value.
      _failedTimer->Initialize(*_viewData->NextTry(), LabelTimer::Format::Hsm);
      _failedTimer->StartTimer();
    }
    if (_failedText)
      _failedText->SetText(Terms::Current().Translate(_failedTextNextEventAvailable));
  } else {
    if (_infoText)
      _infoText->SetText(WithNumber(_infoTextString, _viewData->TotalAmountOfLevels()));
    if (_failedTimer) _failedTimer->Object().SetActive(false);
    if (_failedText)
      _failedText->SetText(Terms::Current().Translate(_failedTextNextEventNotAvailable));
  }
  if (_welcome) _welcome->SetActive(!cooldown);
  if (_failed) _failed->SetActive(cooldown);
  // A failed run cannot be joined again before its cooldown ends: the popup then only tells when.
  if (_startButton) _startButton->Object().SetActive(!cooldown);
}

// The button was shown or hidden when the popup opened, and the view data may have changed since,
// so the cooldown is checked again. Listeners hear of the click before the scheduler does.
void LetterBlockerWelcomeView::StartButtonClicked() {
  if (_viewData && _viewData->IsInCooldown()) return;
  OnStartButtonClicked.Raise();
  quenby::DefaultService<MetaPopupSchedulerService>().System().CallToAction();
}

void LetterBlockerProgressionStepView::Describe(Fields& f) {
  f("Animation", _animation)("Completed", _completed);
}

// Puts the step in its finished state at once, for levels watched earlier; AnimateStepCompleted
// plays the clip for a new one.
void LetterBlockerProgressionStepView::SetStepCompleted() {
  if (_completed) {
    _completed->SetActive(true);
    _completed->GetTransform().SetLocalScale(1);
  }
}

void LetterBlockerProgressionStepView::AnimateStepCompleted() {
  if (_completed) _completed->SetActive(true);
  if (_animation) _animation->Play().Forget();
}

void LetterBlockerProgressionComponentView::Describe(Fields& f) {
  f("Start", _start)("Fail", _fail)("Steps", _steps);
}

// Takes a count of completed levels, not an index: 0 is the start, and 3 is the third step, at
// index 2. A failure leads to the fail spot whatever the count. Unlike in SetProgress, nothing
// here clamps a count above the number of steps.
LetterBlockerProgressionStepView& LetterBlockerProgressionComponentView::GetStep(
    std::int64_t completedLevel, bool failed) const {
  if (failed) return *_fail;
  if (completedLevel <= 0) return *_start;
  return *_steps.at(static_cast<std::size_t>(completedLevel - 1));
}

// Marks the steps already watched and stops at the path's end: seen 2 marks indices 0 and 1. It
// does not clear steps marked earlier.
void LetterBlockerProgressionComponentView::SetProgress(std::int64_t seenLevel) {
  for (std::int64_t i = 0; i < seenLevel && i < GetAmountOfSteps(); ++i)
    _steps[static_cast<std::size_t>(i)]->SetStepCompleted();
}

// Takes an index from 0, unlike GetStep. An index outside the path is logged and otherwise
// ignored.
void LetterBlockerProgressionComponentView::UnlockStep(std::int64_t step) {
  if (step < 0 || step >= GetAmountOfSteps()) {
    CDebug::LogError("Invalid step " + std::to_string(step) + " for progression component");
    return;
  }
  _steps[static_cast<std::size_t>(step)]->AnimateStepCompleted();
}

void LetterBlockerProgressionContainerView::Describe(Fields& f) {
  f("Avatar", _avatar)("AvatarFadeGroup", _avatarFadeGroup);
  f("ProgressionComponentViews", _progressionComponentViews)("Duration", _duration);
  f("JumpHeight", _jumpHeight);
}

// Exactly one path stays active: the first whose number of steps equals the number of levels. All
// are switched off on the way, so a path from an earlier showing does not linger. If none fits, it
// throws, because the positions that follow depend on the chosen path.
void LetterBlockerProgressionContainerView::SetComponentView(
    const LetterBlockerViewData& viewData) {
  const std::int64_t levels = viewData.TotalAmountOfLevels();
  _currentProgressionComponentView.Reset();
  for (const auto& component : _progressionComponentViews) {
    component->Object().SetActive(false);
    if (!_currentProgressionComponentView && component->GetAmountOfSteps() == levels)
      _currentProgressionComponentView = component;
  }
  if (!_currentProgressionComponentView)
    throw std::runtime_error("No path of " + std::to_string(levels) + " levels");
  _currentProgressionComponentView->Object().SetActive(true);
}

// The path must be chosen first, since both the avatar's position and the marked steps come from
// it. Alpha goes back to 1 because MoveAvatar fades the avatar out after a failed run.
void LetterBlockerProgressionContainerView::WillShow(const LetterBlockerViewData& viewData) {
  SetComponentView(viewData);
  if (_avatarFadeGroup) _avatarFadeGroup->SetAlpha(1);
  if (_avatar)
    _avatar->GetTransform().SetPosition(
        GetPositionForCompletedLevel(viewData.CurrentSeenLevel(), false));
  _currentProgressionComponentView->SetProgress(viewData.CurrentSeenLevel());
}

Vec3 LetterBlockerProgressionContainerView::GetPositionForCompletedLevel(
    std::int64_t completedLevel, bool failed) const {
  return _currentProgressionComponentView->GetStep(completedLevel, failed)
      .GetTransform()
      .Position();
}

void LetterBlockerProgressionContainerView::UnlockLevel(std::int64_t step) {
  if (_currentProgressionComponentView) _currentProgressionComponentView->UnlockStep(step);
}

// Jumps from where the avatar stands to the current level, or to the fail spot during a cooldown.
// The data is held by a shared pointer of its own, so it lasts through the wait.
Task<> LetterBlockerProgressionContainerView::MoveAvatar(
    std::shared_ptr<const LetterBlockerViewData> viewData, CancellationToken token) {
  if (!_avatar) co_return;
  const bool cooldown = viewData->IsInCooldown();
  const Vec3 target = GetPositionForCompletedLevel(viewData->CurrentLevel(), cooldown);
  const Seconds duration{_duration};
  // The fade fills the last three quarters of the jump: with a duration of 2 seconds it starts at
  // 0.5 and takes 1.5, so both end together.
  if (cooldown && _avatarFadeGroup) {
    Tween::Fade(*_avatarFadeGroup, 0, duration * 0.75).After(duration * 0.25);
  }
  Tween::Jump(*_avatar, Vec2{target}, _jumpHeight * (cooldown ? 1.5f : 1.0f), 1, duration);
  // With cancellation suppressed, the avatar's tweens are also stopped when the wait is cut short.
  co_await SuppressCancellation(Delay(duration, token));
  Tween::KillAll(*_avatar);
}

void LetterBlockerProgressionView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("ProgressionText", _progressionText)("DescriptionText", _descriptionText);
  f("LocalPlayerAvatar", _localPlayerAvatar)("Timer", _timer)("RewardBox", _rewardBox);
  f("ProgressionContainerViews", _progressionContainerViews);
  f("CustomContentFadeGroup", _customContentFadeGroup)("RewardTemplate", _rewardTemplate);
  f("RewardBubble", _rewardBubble)("InfoButton", _infoButton);
  f("TapToContinueButton", _tapToContinueButton)("TapToContinueText", _tapToContinueText);
}

void LetterBlockerProgressionView::OnEnable() {
  UIPopupView::OnEnable();
  _infoClicks.Cancel();
  _tapClicks.Cancel();
  if (_infoButton)
    _infoClicks = _infoButton->Clicked.Subscribe(*this, [this] { OnInfoButtonClicked.Raise(); });
  if (_tapToContinueButton)
    _tapClicks = _tapToContinueButton->Clicked.Subscribe(*this, [this] {
      // The hint also shows on the path opened right after joining, where it is as good as its
      // word.
      if (TapToContinueAvailable() || (_tapToContinueText && _tapToContinueText->IsActiveSelf()))
        TapToContinue();
    });
}

void LetterBlockerProgressionView::OnDisable() {
  _infoClicks.Cancel();
  _tapClicks.Cancel();
  UIPopupView::OnDisable();
}

// Clearing _progressShowing while reading it keeps the report single: AnimateProgress does the
// same exchange, and whichever comes first calls back.
void LetterBlockerProgressionView::OnDestroy() {
  KillCustomTween();
  _destroyed.Cancel();
  // The view's own tasks end with it: a progress that was on show counts as seen all the same.
  if (std::exchange(_progressShowing, false) && _viewData)
    _viewData->OnVisuallyProgressedToCurrentLevel();
  UIPopupView::OnDestroy();
}

std::int64_t LetterBlockerProgressionView::Levels() const {
  return _viewData ? _viewData->TotalAmountOfLevels() : 0;
}

void LetterBlockerProgressionView::SetCounter(std::int64_t level) {
  if (_progressionText) _progressionText->SetText(Counter(level, Levels()));
}

void LetterBlockerProgressionView::WillShow(std::shared_ptr<const LetterBlockerViewData> viewData) {
  _viewData = std::move(viewData);
  if (!_viewData) return;
  if (_localPlayerAvatar) {
    _localPlayerAvatar->Object().SetActive(true);
    _localPlayerAvatar->SetSprite(_viewData->LocalPlayerAvatar());
  }
  if (_tapToContinueText) _tapToContinueText->SetActive(false);
  if (_timer) {
    _timer->Initialize(_viewData->GetEndTime(), LabelTimer::Format::Hsm);
    _timer->StartTimer();
  }
  const std::int64_t levels = Levels();
  const std::int64_t seen = _viewData->CurrentSeenLevel();
  const std::int64_t level = _viewData->CurrentLevel();
  // The default description; the failed and progressed branches below overwrite it.
  SetStateStart(levels);
  // Has to precede AnimateProgress, which moves the avatar from the seen level set here and needs
  // the chosen path.
  if (_progressionContainerViews) _progressionContainerViews->WillShow(*_viewData);
  SetCounter(seen);
  // Cooldown is tested first, so a failed run shows its failure even when a won level is still
  // unwatched.
  if (_viewData->IsInCooldown()) {
    SetStateFailed();
    AnimateProgress().Forget();
  } else if (seen < level) {
    SetStateProgressed();
    // With seen 2 and level 3, the counter and avatar start at 2 and the animation brings both to
    // 3.
    AnimateProgress().Forget();
  } else if (seen == levels) {
    const std::string message =
        "User opened vode duz progression view with all levels (seen) completed. This should not "
        "happen";
    CDebug::LogError(message);
    CrashReporter::LogException(message);
    // There is nothing to animate, but completion is still raised after a second, so that its
    // listeners can carry on.
    AnimateProgressComplete(1).Forget();
  } else {
    if (_tapToContinueText) _tapToContinueText->SetActive(true);
    SetCounter(level);
  }
  SetupRewardBox();
}

void LetterBlockerProgressionView::SetStateStart(std::int64_t levels) {
  if (_descriptionText) _descriptionText->SetText(WithNumber("letter_blocker_beat_levels", levels));
}

void LetterBlockerProgressionView::SetStateProgressed() {
  if (_descriptionText)
    _descriptionText->SetText(Terms::Current().Translate("letter_blocker_advanced"));
}

void LetterBlockerProgressionView::SetStateFailed() {
  if (_descriptionText)
    _descriptionText->SetText(Terms::Current().Translate("letter_blocker_failed_better_luck"));
}

// The step unlocks after 0.2 seconds; the counter changes and the avatar sets off 0.8 later; a
// pause of 0.2 follows the jump. With a jump of 1 second that makes 2.2 in all. The local copy of
// the view data keeps the whole run on the same object if WillShow replaces the member.
Task<> LetterBlockerProgressionView::AnimateProgress() {
  _progressShowing = true;
  const CancellationToken token = _destroyed.Token();
  const auto viewData = _viewData;
  try {
    co_await Delay(0.2s, token);
    const std::int64_t level = viewData->CurrentLevel();
    // UnlockLevel wants an index, so level 3 becomes 2. At level 0 no step has been won and none
    // is unlocked.
    if (level >= 1 && _progressionContainerViews)
      _progressionContainerViews->UnlockLevel(level - 1);
    co_await Delay(0.8s, token);
    SetCounter(level);
    if (_progressionContainerViews)
      co_await _progressionContainerViews->MoveAvatar(viewData, token);
    co_await Delay(0.2s, token);
  } catch (const std::exception& failure) {
    // Cancellation is an expected end and stays out of the log. Either way the code goes on below,
    // so a failed animation still reports the level as seen.
    if (!dynamic_cast<const OperationCanceled*>(&failure)) CDebug::LogError(failure.what());
  }
  if (std::exchange(_progressShowing, false)) viewData->OnVisuallyProgressedToCurrentLevel();
  if (!_destroyed.IsCancellationRequested()) AnimateProgressComplete(0).Forget();
}

// The hint appears before the delay, the event after it.
Task<> LetterBlockerProgressionView::AnimateProgressComplete(float delaySeconds) {
  if (TapToContinueAvailable() && _tapToContinueText) _tapToContinueText->SetActive(true);
  co_await Delay(Seconds(delaySeconds));
  OnAnimateProgressComplete.Raise();
}

// False on the last level, so with 7 levels it holds up to 6: at 7 the run is won and the
// completion event leads on instead. It is also false when the path was opened from the welcome
// popup.
bool LetterBlockerProgressionView::TapToContinueAvailable() const {
  return _viewData && _viewData->CurrentLevel() < Levels() && !_viewData->FromWelcomePopup();
}

void LetterBlockerProgressionView::TapToContinue() {
  quenby::DefaultService<MetaPopupSchedulerService>().System().DismissPopup();
  OnTapToContinueClicked.Raise();
}

// Old entries are destroyed first, or every showing would add the rewards again. A reward whose
// currency the wallet does not know still gets an entry, set up with a null currency and its
// amount.
void LetterBlockerProgressionView::SetupRewardBox() {
  if (!_rewardBubble || !_rewardTemplate || !_viewData) return;
  SceneObject* area = _rewardBubble->Content();
  if (!area) return;
  area->DestroyChildren();
  _rewardBubble->Show();
  for (const KeyAmountPair& reward : _viewData->Rewards()) {
    SceneObject& entry = _rewardTemplate->Clone(area);
    entry.SetActive(true);
    const auto* instance = _viewData->WalletWrapper().GetCurrencyInstance(reward.Key);
    if (auto* resource = entry.GetComponentInChildren<ResourceView>())
      resource->Setup(instance ? &instance->Currency() : nullptr, reward.Amount, false);
  }
}

Task<> LetterBlockerProgressionView::ShowAnimation() {
  // A fade still running from a hide would pull against the new one on the same group.
  KillCustomTween();
  if (_customContentFadeGroup) {
    _customContentFadeGroup->SetAlpha(0);
    _customFadeTween = Tween::Fade(*_customContentFadeGroup, 1, 0.5s).With(Ease::OutCubic);
  }
  co_await UIPopupView::ShowAnimation();
}

// Fades from whatever alpha the group has, so an interrupted show does not jump. The fade waits
// 0.1 seconds and takes 0.2, but only the base animation is awaited, not this tween.
Task<> LetterBlockerProgressionView::HideAnimation() {
  KillCustomTween();
  if (_customContentFadeGroup) {
    _customFadeTween =
        Tween::Fade(*_customContentFadeGroup, 0, 0.2s).With(Ease::OutCubic).After(0.1s);
  }
  co_await UIPopupView::HideAnimation();
}

}  // namespace tessary
