// The views of the letter-blocker's popups, and the path of levels along which the player's avatar
// walks: one layout per number of levels, each a start, a fail spot and a step per level.
#pragma once

#include <vector>

#include "app/ui/common/ui_popup_view.h"
#include "features/live_events/letter_blocker/letter_blocker_view_data.h"
#include "platform/core/async/cancellation.h"
#include "platform/engine/animation/tween.h"

namespace tessary {

// Names alone are enough for these classes, since the views below hold them only through handles.
// Code that calls their members needs their own headers.
class CanvasGroup;
class ClipPlayer;
class IRewardBox;
class LabelTimer;
class SpeechBubble;
class Text;
class UIButton;

class LetterBlockerWelcomeView final : public UIPopupView {
 public:
  void WillShow(std::shared_ptr<const LetterBlockerViewData> viewData);
  void Describe(Fields& f) override;

  Event<> OnStartButtonClicked;

 private:
  void OnEnable() override;
  // Ends the start button's subscription whenever the view is disabled, so a press cannot reach
  // StartButtonClicked until a new one is made.
  void OnDisable() override { _startClicks.Cancel(); }
  void StartButtonClicked();

  Handle<UIButton> _startButton;
  Handle<SceneObject> _welcome;
  Handle<SceneObject> _failed;
  Handle<LabelTimer> _failedTimer;
  Handle<Text> _infoText;
  Handle<Text> _failedText;
  Handle<LabelTimer> _welcomeTimer;
  std::string _failedTextNextEventAvailable = "letter_blocker_failed_next";
  std::string _failedTextNextEventNotAvailable = "letter_blocker_failed_soon";
  std::string _infoTextString = "letter_blocker_info";
  // Shared and read-only: the data lives at least as long as the view keeps this pointer, and the
  // view cannot change it through it.
  std::shared_ptr<const LetterBlockerViewData> _viewData;
  Subscription _startClicks;
};

class LetterBlockerProgressionStepView final : public Component {
 public:
  // Shows it completed at once.
  void SetStepCompleted();
  // Returns nothing to wait on, so a caller cannot tell from this call when the animation ends.
  void AnimateStepCompleted();
  void Describe(Fields& f) override;

 private:
  Handle<ClipPlayer> _animation;
  Handle<SceneObject> _completed;
};

class LetterBlockerProgressionComponentView final : public Component {
 public:
  // Counts the level steps only. A layout with 5 entries in _steps reports 5, although it also has
  // the separate _start and _fail views.
  int GetAmountOfSteps() const { return static_cast<int>(_steps.size()); }
  // The result is a reference, so there is no way to answer "no step"; callers need a level that
  // this layout covers.
  LetterBlockerProgressionStepView& GetStep(std::int64_t completedLevel, bool failed) const;
  void SetProgress(std::int64_t seenLevel);
  void UnlockStep(std::int64_t step);
  void Describe(Fields& f) override;

 private:
  Handle<LetterBlockerProgressionStepView> _start;
  Handle<LetterBlockerProgressionStepView> _fail;
  // The start and fail spots are kept out of this list, so its size stays equal to the number of
  // levels.
  std::vector<Handle<LetterBlockerProgressionStepView>> _steps;
};

class LetterBlockerProgressionContainerView final : public Component {
 public:
  void WillShow(const LetterBlockerViewData& viewData);
  void SetComponentView(const LetterBlockerViewData& viewData);
  Vec3 GetPositionForCompletedLevel(std::int64_t completedLevel, bool failed) const;
  // Takes the data as a shared pointer by value, unlike the calls above: the walk can be suspended
  // over many frames, and its own share keeps the data alive until it ends. The token lets the
  // caller stop it early.
  Task<> MoveAvatar(std::shared_ptr<const LetterBlockerViewData> viewData, CancellationToken token);
  void UnlockLevel(std::int64_t step);
  void Describe(Fields& f) override;

 private:
  Handle<SceneObject> _avatar;
  Handle<CanvasGroup> _avatarFadeGroup;
  std::vector<Handle<LetterBlockerProgressionComponentView>> _progressionComponentViews;
  float _duration = 1;
  float _jumpHeight = 10;
  Handle<LetterBlockerProgressionComponentView> _currentProgressionComponentView;
};

class LetterBlockerProgressionView final : public UIPopupView {
 public:
  void WillShow(std::shared_ptr<const LetterBlockerViewData> viewData);
  void SetStateStart(std::int64_t levels);
  void SetStateProgressed();
  void SetStateFailed();
  Task<> AnimateProgress();
  Task<> AnimateProgressComplete(float delaySeconds);
  bool TapToContinueAvailable() const;
  void TapToContinue();
  void SetupRewardBox();
  // The fade is a member so that it can be ended from outside the call that started it.
  void KillCustomTween() { _customFadeTween.Kill(); }
  // Gives out a handle, not a reference, so a caller should test that it is set before using it.
  Handle<IRewardBox> RewardBox() const { return _rewardBox; }
  void Describe(Fields& f) override;

  Event<> OnInfoButtonClicked;
  Event<> OnTapToContinueClicked;
  Event<> OnAnimateProgressComplete;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  Task<> ShowAnimation() override;
  Task<> HideAnimation() override;
  void SetCounter(std::int64_t level);
  std::int64_t Levels() const;

  Handle<Text> _progressionText;
  Handle<Text> _descriptionText;
  Handle<Image> _localPlayerAvatar;
  Handle<LabelTimer> _timer;
  Handle<IRewardBox> _rewardBox;
  Handle<LetterBlockerProgressionContainerView> _progressionContainerViews;
  Handle<CanvasGroup> _customContentFadeGroup;
  Handle<SceneObject> _rewardTemplate;
  Handle<SpeechBubble> _rewardBubble;
  Handle<UIButton> _infoButton;
  Handle<UIButton> _tapToContinueButton;
  Handle<SceneObject> _tapToContinueText;
  std::shared_ptr<const LetterBlockerViewData> _viewData;
  Tween _customFadeTween;
  // Lives as long as the view, so work that spans frames can be given a token from it, of the kind
  // MoveAvatar takes.
  CancellationSource _destroyed;
  // From the start of a progress on show until the player has seen it.
  bool _progressShowing = false;
  // Held as members so that they outlast the call that makes them, and apart so that each can be
  // cancelled alone.
  Subscription _infoClicks;
  Subscription _tapClicks;
};

// Adds nothing to UIPopupView; the separate type only gives this popup a name of its own.
class LetterBlockerInfoPopupView final : public UIPopupView {};

}  // namespace tessary
