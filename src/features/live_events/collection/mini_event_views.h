// The views of the collection event's popups: the main view with its step bar and the ladder of
// rewards, the welcome view with its Play button, and the plain info view.
#pragma once

#include <map>

#include "app/shell/widgets/activate_object_by_id.h"
#include "app/ui/common/ui_popup_view.h"
#include "features/live_events/competitions/competition_game_event_popup_data.h"

namespace tessary {

class ItemView;
class LabelTimer;
class ProgressBar;
class ScrollView;
class Text;
class UIButton;

enum class RewardState { Current = 0, Claimed = 1, Locked = 2 };

// The bar of the step being worked on: the item collected, the progress and the step's reward.
class CollectionBar final : public Component {
 public:
  void SetProgress(int collected, int max);
  Task<> AnimateProgress(int newValue, int maxValue);
  void SetCollectionItem(Sprite collectionSprite);
  void SetReward(std::vector<ResourceAmountPair> resourceAmountPairs);
  ItemView* GetRewardItemView() const { return _instantiatedRewardItemView.Get(); }
  std::optional<ResourceAmountPair> GetRewardResourceAmountPair() const;

  void Describe(Fields& f) override;

 private:
  void Awake() override;

  Handle<ProgressBar> _progressBar;
  Handle<Image> _collectionItem;
  Handle<SceneObject> _rewardViewParent;
  Handle<ItemView> _rewardItemView;
  Handle<ItemView> _instantiatedRewardItemView;
  std::vector<ResourceAmountPair> _resourceAmountPairs;
};

// One step of the ladder: its number, and whether it is paid, worked on or still locked.
class RewardScrollItem : public Component {
 public:
  // `rewardNumber` counts from 1; `completedSteps` are paid.
  virtual void SetItemData(int rewardNumber, int completedSteps, const ItemView* itemView,
                           const std::optional<ResourceAmountPair>& reward);
  virtual void SetNumber(int rewardNumber);
  RewardState State() const { return _state; }

  void Describe(Fields& f) override;

 protected:
  static RewardState StateOf(int rewardNumber, int completedSteps);

  Handle<Text> _rewardNumber;
  RewardState _state = RewardState::Locked;
};

// A step drawn as a flag on a pole, joined to the steps below and above.
class RewardFlag final : public RewardScrollItem {
 public:
  void SetItemData(int rewardNumber, int completedSteps, const ItemView* itemView,
                   const std::optional<ResourceAmountPair>& reward) override;

  void Describe(Fields& f) override;

 private:
  Handle<Image> _badge;
  Handle<SceneObject> _rays;
  Handle<Image> _previousPole;
  Handle<Image> _nextPole;
  Handle<SceneObject> _rewardParent;
  Handle<SceneObject> _claimedObject;
  Color _completedColor;
  Color _currentColor;
  Color _lockedColor;
  Color _completedPole;
  Color _regularPole;
  RewardState _nextPoleState = RewardState::Locked;
  RewardState _previousPoleState = RewardState::Locked;
};

// What stands above the highest step of the ladder.
class RewardScrollTop : public Component {
 public:
  virtual void SetAllAsComplete(bool /*complete*/) {}
};

// What stands below the first step of the ladder.
class RewardScrollBottom : public Component {
 public:
  virtual void SetFirstAsComplete(bool /*complete*/) {}
};

// The foot of the flags' pole, coloured as done once the first step is.
class FlagPoleBottom final : public RewardScrollBottom {
 public:
  void SetFirstAsComplete(bool complete) override;

  void Describe(Fields& f) override;

 private:
  Handle<Image> _pole;
  Color _completePole;
  Color _regularPole;
};

// Every step of the ladder, the highest at the top, scrolled to the step being worked on.
class RewardScroll final : public Component {
 public:
  void SetRewardLadder(const RewardLadder& rewardLadder, const ItemView* rewardItemView,
                       int completedRewards);
  void SetFocusOnRewardNumber(int rewardNumber);
  // Moves the content so that `target`'s pivot comes to the scroll area's own, as far as the
  // content still covers the view.
  void ScrollTo(const RectTransform& target);
  // `from`'s rectangle in `to`'s own space; empty when either is missing.
  static Rect TransformRectFromTo(const RectTransform* from, const RectTransform* to);
  // By reward number, from 1.
  const std::map<int, Handle<RewardScrollItem>>& Rows() const { return _rewardScrollItems; }
  RewardScrollTop* Top() const { return _top.Get(); }
  RewardScrollBottom* Bottom() const { return _bottom.Get(); }

  void Describe(Fields& f) override;

 private:
  template <class T>
  T* Place(const T& prototype);

  Handle<ScrollView> _scrollRect;
  Handle<SceneObject> _scrollContent;
  Handle<RewardScrollItem> _rewardView;
  Handle<RewardScrollItem> _overrideCurrentRewardView;
  Handle<RewardScrollTop> _rewardTop;
  Handle<RewardScrollBottom> _rewardBottom;
  std::map<int, Handle<RewardScrollItem>> _rewardScrollItems;
  Handle<RewardScrollTop> _top;
  Handle<RewardScrollBottom> _bottom;
};

class MiniEventView final : public UIPopupView {
 public:
  void SetViewData(std::shared_ptr<const CollectionGameEventPopupData> viewData);
  void SetBoardAddons(const std::vector<std::string>& boardAddonIds);
  CollectionBar* Bar() const { return _collectionBar.Get(); }
  RewardScroll* Scroll() const { return _rewardScroll.Get(); }

  void Describe(Fields& f) override;

 protected:
  void Start() override;
  Task<> HideAnimation() override;

 private:
  Handle<Text> _eventTitle;
  Handle<RewardScroll> _rewardScroll;
  Handle<LabelTimer> _timer;
  Handle<CollectionBar> _collectionBar;
  Handle<ItemView> _rewardItemView;
  std::vector<Handle<ActivateObjectById>> _activateObjectByIds;
  std::shared_ptr<const CollectionGameEventPopupData> _viewData;
};

class MiniEventWelcomePopupView final : public UIPopupView {
 public:
  void SetViewData(std::shared_ptr<const CollectionGameEventPopupData> viewData);
  void SetBoardAddons(const std::vector<std::string>& boardAddonIds);
  void Init();

  void Describe(Fields& f) override;

  Event<> OnPlayClicked;

 protected:
  void OnEnable() override;
  void OnDisable() override { _clicks.Cancel(); }

 private:
  void ButtonClick();
  void SetEventName();
  void SetEventDescription();
  void SetTimer();
  void SetCollectionBar();

  Handle<Text> _eventTitle;
  Handle<Text> _eventDescription;
  Handle<LabelTimer> _timer;
  Handle<UIButton> _uiButton;
  Handle<CollectionBar> _collectionBar;
  std::vector<Handle<ActivateObjectById>> _activateObjectByIds;
  std::shared_ptr<const CollectionGameEventPopupData> _viewData;
  Subscription _clicks;
};

class MiniEventInfoPopupView final : public UIPopupView {};

// The event's name: its term when there is one, else the name itself; the same for descriptions.
std::string GameEventText(const std::string& key, const std::string& fallback);

}  // namespace tessary
