/*
 * Fills the collection event's popup views from the popup data. The main and the welcome view both
 * turn the player's score into a ladder step and pass its reward, sprite and counts to a
 * CollectionBar; the main view also has RewardScroll build the ladder's rows. Rows, ends and
 * reward items are clones of prototypes, and a rebuild destroys the old ones first. The data has
 * to be set before Start or Init, which read it. A view lacking an optional part simply leaves
 * that part out.
 */
#include "features/live_events/collection/mini_event_views.h"

#include <algorithm>

#include "app/shell/widgets/label_timer.h"
#include "app/ui/common/ui_button.h"
#include "app/ui/components/progress_bar.h"
#include "app/ui/items/item_view.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "platform/core/async/waits.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/layout/layout.h"
#include "platform/engine/ui/scroll/scroll_view.h"

namespace tessary {
namespace {

using namespace RewardLadderExtensions;

// True for an empty text too: with nothing but spaces, tabs and line ends, the search finds no
// other character.
bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::optional<ResourceAmountPair> FirstReward(const RewardLadderStep& step) {
  if (step.RewardResources.empty()) return std::nullopt;
  return step.RewardResources.front();
}

// Makes a copy of `original` under `parent` and gives it its reward.
ItemView* CopyItemView(const ItemView& original, SceneObject& parent,
                       const std::optional<ResourceAmountPair>& reward) {
  // The callback passes the clone's ItemView out through `copy`, which is read right after Clone,
  // so this relies on the callback running before Clone returns. It stays null when the clone has
  // no such component.
  ItemView* copy = nullptr;
  original.Object().Clone(&parent,
                          [&copy](SceneObject& clone) { copy = clone.GetComponent<ItemView>(); });
  if (!copy) return nullptr;
  copy->Object().SetActive(true);
  copy->GetTransform().SetLocalPosition(Vec3{0});
  copy->GetTransform().SetLocalScale(1);
  if (reward) copy->Setup(*reward);
  return copy;
}

// Each marker shows its objects only while the next game carries its add-on.
void ShowMarkers(const std::vector<Handle<ActivateObjectById>>& markers,
                 const std::vector<std::string>& ids) {
  for (const auto& marker : markers) {
    if (marker) marker->ActivateObject(ids);
  }
}

}  // namespace

std::string GameEventText(const std::string& key, const std::string& fallback) {
  if (IsBlank(key)) return fallback;
  return Terms::Current().Translate(key);
}

// The bar.

void CollectionBar::Describe(Fields& f) {
  f("ProgressBar", _progressBar)("CollectionItem", _collectionItem);
  f("RewardViewParent", _rewardViewParent)("RewardItemView", _rewardItemView);
}

void CollectionBar::Awake() {
  // Hidden until SetCollectionItem brings a sprite, so that no unfilled image shows meanwhile.
  if (_collectionItem) _collectionItem->Object().SetActive(false);
}

void CollectionBar::SetProgress(int collected, int max) {
  if (!_progressBar) return;
  // A step with no amount gives an empty bar instead of a division by zero; 12 of 20 gives 0.6 and
  // the text 12/20.
  const float fraction = max > 0 ? static_cast<float>(collected) / static_cast<float>(max) : 0;
  _progressBar->SetProgress(fraction, fmt::format("{0}/{1}", collected, max));
}

Task<> CollectionBar::AnimateProgress(int newValue, int maxValue) {
  if (!_progressBar) co_return;
  const float fraction =
      maxValue > 0 ? static_cast<float>(newValue) / static_cast<float>(maxValue) : 0;
  co_await _progressBar->AnimateProgress(fraction, fmt::format("{0}/{1}", newValue, maxValue));
}

void CollectionBar::SetCollectionItem(Sprite collectionSprite) {
  if (!_collectionItem) return;
  _collectionItem->SetSprite(std::move(collectionSprite));
  _collectionItem->Object().SetActive(true);
}

void CollectionBar::SetReward(std::vector<ResourceAmountPair> resourceAmountPairs) {
  // Stored before the copy is made, because GetRewardResourceAmountPair takes the first pair from
  // here. The pairs are kept even when there is no item view to show them.
  _resourceAmountPairs = std::move(resourceAmountPairs);
  if (_instantiatedRewardItemView) _instantiatedRewardItemView->Object().Destroy();
  _instantiatedRewardItemView.Reset();
  if (!_rewardItemView || !_rewardViewParent) return;
  _instantiatedRewardItemView =
      CopyItemView(*_rewardItemView, *_rewardViewParent, GetRewardResourceAmountPair());
}

std::optional<ResourceAmountPair> CollectionBar::GetRewardResourceAmountPair() const {
  if (_resourceAmountPairs.empty()) return std::nullopt;
  return _resourceAmountPairs.front();
}

// A row of the ladder.

void RewardScrollItem::Describe(Fields& f) { f("RewardNumber", _rewardNumber); }

// With 2 completed steps, rows 1 and 2 are Claimed, row 3 is Current and rows from 4 on are
// Locked. Once every step is completed, no row is Current.
RewardState RewardScrollItem::StateOf(int rewardNumber, int completedSteps) {
  if (completedSteps >= rewardNumber) return RewardState::Claimed;
  return rewardNumber == completedSteps + 1 ? RewardState::Current : RewardState::Locked;
}

void RewardScrollItem::SetItemData(int rewardNumber, int completedSteps, const ItemView*,
                                   const std::optional<ResourceAmountPair>&) {
  SetNumber(rewardNumber);
  _state = StateOf(rewardNumber, completedSteps);
}

void RewardScrollItem::SetNumber(int rewardNumber) {
  if (_rewardNumber) _rewardNumber->SetText(std::to_string(rewardNumber));
}

void RewardFlag::Describe(Fields& f) {
  RewardScrollItem::Describe(f);
  f("Badge", _badge)("Rays", _rays);
  f("PreviousPole", _previousPole)("NextPole", _nextPole)("RewardParent", _rewardParent);
  f("ClaimedObject", _claimedObject)("CompletedColor", _completedColor);
  f("CurrentColor", _currentColor)("LockedColor", _lockedColor);
  f("CompletedPole", _completedPole)("RegularPole", _regularPole);
}

// Replaces the base version without calling it, and leaves the number of a locked flag blank. Each
// call for an unclaimed flag adds a reward copy and removes none, so it should run once per row,
// as SetRewardLadder does with freshly placed rows.
void RewardFlag::SetItemData(int rewardNumber, int completedSteps, const ItemView* itemView,
                             const std::optional<ResourceAmountPair>& reward) {
  const int n = rewardNumber;
  const int c = completedSteps;
  _state = StateOf(n, c);
  // Flag n's next pole and flag n+1's previous pole must agree: both take the completed colour
  // once c reaches n. With c = 2, flag 2's next pole is Current and flag 3's previous pole is
  // Claimed, so both are coloured as completed, while flag 3's next and flag 4's previous stay
  // regular.
  _nextPoleState = c >= n + 1 ? RewardState::Claimed
                   : c == n   ? RewardState::Current
                              : RewardState::Locked;
  _previousPoleState = c < n - 1 ? RewardState::Locked : RewardState::Claimed;
  const RewardState next = _nextPoleState;
  const RewardState previous = _previousPoleState;
  if (_state == RewardState::Locked) {
    if (_rewardNumber) _rewardNumber->SetText("");
  } else {
    SetNumber(n);
  }
  if (_badge) {
    _badge->SetColor(_state == RewardState::Current   ? _currentColor
                     : _state == RewardState::Claimed ? _completedColor
                                                      : _lockedColor);
  }
  if (_rays) _rays->SetActive(_state == RewardState::Current);
  if (_previousPole) {
    _previousPole->SetColor(previous == RewardState::Claimed ? _completedPole : _regularPole);
  }
  if (_nextPole) _nextPole->SetColor(next == RewardState::Locked ? _regularPole : _completedPole);
  const bool claimed = _state == RewardState::Claimed;
  if (_claimedObject) _claimedObject->SetActive(claimed);
  if (_rewardParent) {
    _rewardParent->SetActive(!claimed);
    if (!claimed && itemView) CopyItemView(*itemView, *_rewardParent, reward);
  }
}

// The ladder's ends.

void FlagPoleBottom::Describe(Fields& f) {
  f("Pole", _pole)("CompletePole", _completePole)("RegularPole", _regularPole);
}

void FlagPoleBottom::SetFirstAsComplete(bool complete) {
  if (_pole) _pole->SetColor(complete ? _completePole : _regularPole);
}

// The ladder.

void RewardScroll::Describe(Fields& f) {
  f("ScrollRect", _scrollRect)("ScrollContent", _scrollContent)("RewardView", _rewardView);
  f("OverrideCurrentRewardView", _overrideCurrentRewardView);
  f("RewardTop", _rewardTop)("RewardBottom", _rewardBottom);
}

// Clones a prototype under the scroll content, which the caller must have checked, and switches
// the clone on. Gives null when the clone has no T.
template <class T>
T* RewardScroll::Place(const T& prototype) {
  T* placed = nullptr;
  prototype.Object().Clone(&*_scrollContent,
                           [&placed](SceneObject& clone) { placed = clone.GetComponent<T>(); });
  if (placed) placed->Object().SetActive(true);
  return placed;
}

void RewardScroll::SetRewardLadder(const RewardLadder& rewardLadder, const ItemView* rewardItemView,
                                   int completedRewards) {
  // What was placed earlier goes before the checks below, so a ladder that cannot be drawn leaves
  // no old rows behind.
  for (const auto& [number, row] : _rewardScrollItems) {
    if (row) row->Object().Destroy();
  }
  _rewardScrollItems.clear();
  if (_top) _top->Object().Destroy();
  if (_bottom) _bottom->Object().Destroy();
  _top = {};
  _bottom = {};
  if (!_rewardView || !_scrollContent) return;
  const int count = static_cast<int>(rewardLadder.Steps.size());
  if (_rewardTop) {
    if (RewardScrollTop* top = Place(*_rewardTop)) {
      top->SetAllAsComplete(completedRewards == count);
      _top = *top;
    }
  }
  // Placed from the highest step down: top, 3, 2, 1, bottom for three steps. Indexes count from 0
  // and reward numbers from 1, so with 1 step completed, index 1 is the current row, numbered 2,
  // and takes the override prototype if there is one. With all steps completed no index matches.
  for (int index = count - 1; index >= 0; --index) {
    const RewardScrollItem& prototype = index == completedRewards && _overrideCurrentRewardView
                                            ? *_overrideCurrentRewardView
                                            : *_rewardView;
    RewardScrollItem* row = Place(prototype);
    if (!row) continue;
    row->SetItemData(index + 1, completedRewards, rewardItemView,
                     FirstReward(rewardLadder.Steps[index]));
    _rewardScrollItems[index + 1] = *row;
  }
  if (_rewardBottom) {
    if (RewardScrollBottom* bottom = Place(*_rewardBottom)) {
      bottom->SetFirstAsComplete(completedRewards > 0);
      _bottom = *bottom;
    }
  }
}

void RewardScroll::SetFocusOnRewardNumber(int rewardNumber) {
  if (_rewardScrollItems.empty() || !_scrollRect) return;
  const int count = static_cast<int>(_rewardScrollItems.size());
  // The main view asks for the completed steps plus one, which can pass the end: with 5 rows and 5
  // completed, 6 becomes 5 and the last row gets the focus.
  const int n = std::clamp(rewardNumber, 1, count);
  if (const RewardScrollItem* row = _rewardScrollItems.at(n).Get()) ScrollTo(row->GetTransform());
}

Rect RewardScroll::TransformRectFromTo(const RectTransform* from, const RectTransform* to) {
  if (!from || !to) return {};
  const Rect local = from->LocalRect();
  const auto into = [&](Vec2 corner) {
    return to->InverseTransformPoint(from->TransformPoint(corner));
  };
  // The corners are carried over one by one, so the scales of both transforms count. Width comes
  // from the top edge and height from the left one, which fits as long as the two are not rotated
  // against each other.
  const Vec2 bottomLeft = into(local.Min);
  const Vec2 topLeft = into({local.Min.x, local.Max.y});
  const Vec2 topRight = into(local.Max);
  return Rect::FromSize(bottomLeft, {topRight.x - topLeft.x, topLeft.y - bottomLeft.y});
}

void RewardScroll::ScrollTo(const RectTransform& target) {
  if (!_scrollRect) return;
  ScrollView& scroll = *_scrollRect;
  // Rows may have just been placed; without a rebuild their positions and the content's size could
  // be out of date.
  Layout::RebuildNow(scroll.Object());
  RectTransform& content = scroll.Content();
  // The scroll area is its own viewport: in its own space the viewport stands at the origin.
  const RectTransform& viewport = scroll.GetTransform();
  const Vec2 viewportAt = Vec2{0};
  const Vec2 targetAt{target.LocalPosition()};
  const Vec2 contentScale = content.LocalScale();
  const Vec2 viewportScale = viewport.LocalScale();
  // The content moves against the target: at a content scale of 1, a target at y = -300 needs the
  // content at y = 300. The target's position is relative to its parent, so this fits targets
  // directly under the content.
  Vec2 at = -(targetAt * contentScale + viewportAt * viewportScale);
  const Vec3 before = content.LocalPosition();
  // Moved here only for a moment, so that the rectangle measured next is the one at the wanted
  // place.
  content.SetLocalPosition(Vec3{at, 0});

  // Then keep the content covering the view on every side that it can.
  const Rect r = TransformRectFromTo(&content, &viewport);
  const Rect v = viewport.LocalRect();
  // A gap at an edge would show empty space there, so the content is pulled back by its size. With
  // the content's lower edge at 50 and the view's at 0, `at.y` drops by 50.
  if (r.Min.x > v.Min.x) at.x -= r.Min.x - v.Min.x;
  if (r.Min.y > v.Min.y) at.y -= r.Min.y - v.Min.y;
  if (const float d = r.Max.x - v.Max.x; d < 0) at.x -= d;
  if (const float d = r.Max.y - v.Max.y; d < 0) at.y -= d;

  // The scroll view moves its content along one axis, and keeps it within its ends.
  content.SetLocalPosition(before);
  const int axis = Index(scroll.Direction());
  const float sign = scroll.Direction() == Orientation::Vertical ? 1 : -1;
  // The offset grows as vertical content moves up or horizontal content moves left, hence the
  // sign. With y going from 0 to 300 and an offset of 100, the new offset is 400; x going from 0
  // to -300 adds 300 as well.
  scroll.SetOffset(scroll.Offset() + (at[axis] - before[axis]) * sign);
  Layout::RebuildNow(scroll.Object());
}

// The main view.

void MiniEventView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("EventTitle", _eventTitle)("RewardScroll", _rewardScroll)("Timer", _timer);
  f("CollectionBar", _collectionBar)("RewardItemView", _rewardItemView);
  f("ActivateObjectByIds", _activateObjectByIds);
}

// Null or incomplete data is kept, but the widgets then stay as they were. A missing player counts
// as a score of 0.
void MiniEventView::SetViewData(std::shared_ptr<const CollectionGameEventPopupData> viewData) {
  _viewData = std::move(viewData);
  if (!_viewData || !_viewData->ApplicationSetting || !_viewData->Competition) return;
  const RewardLadder& ladder = _viewData->ApplicationSetting->RewardLadder;
  const int score = _viewData->Player ? static_cast<int>(_viewData->Player->GetScore()) : 0;
  if (!ladder.Steps.empty() && _collectionBar) {
    const RewardLadderStep& step = CalculateStep(ladder, score);
    _collectionBar->SetReward(step.RewardResources);
    _collectionBar->SetCollectionItem(_viewData->CollectionSprite);
    _collectionBar->SetProgress(CalculateCollectedResourceOnThisStep(ladder, score), step.Amount);
  }
  if (_rewardScroll) {
    _rewardScroll->SetRewardLadder(ladder, _rewardItemView.Get(),
                                   CalculateStepAsInt(ladder, score));
  }
  if (_timer)
    _timer->Initialize(_viewData->Competition->Definition().EndTimeUtc, LabelTimer::Format::Hsm);
  if (_eventTitle) _eventTitle->SetText(_viewData->ApplicationSetting->Name);
}

// Starts the timer that SetViewData gave its end time, and scrolls to the step after the completed
// ones: 2 completed steps put the focus on row 3.
void MiniEventView::Start() {
  if (_timer && _viewData && _viewData->Competition) _timer->StartTimer();
  if (_rewardScroll && _viewData && _viewData->ApplicationSetting) {
    const int score = _viewData->Player ? static_cast<int>(_viewData->Player->GetScore()) : 0;
    _rewardScroll->SetFocusOnRewardNumber(
        CalculateStepAsInt(_viewData->ApplicationSetting->RewardLadder, score) + 1);
  }
}

void MiniEventView::SetBoardAddons(const std::vector<std::string>& boardAddonIds) {
  ShowMarkers(_activateObjectByIds, boardAddonIds);
}

Task<> MiniEventView::HideAnimation() { co_await NextFrame(); }

// The welcome view.

void MiniEventWelcomePopupView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("EventTitle", _eventTitle)("EventDescription", _eventDescription)("Timer", _timer);
  f("Button", _uiButton)("CollectionBar", _collectionBar);
  f("ActivateObjectByIds", _activateObjectByIds);
}

void MiniEventWelcomePopupView::OnEnable() {
  UIPopupView::OnEnable();
  // Once, however often the view is shown.
  _clicks.Cancel();
  if (_uiButton) _clicks = _uiButton->Clicked.Subscribe(*this, [this] { ButtonClick(); });
}

// Play, and then the scheduler hears that the shown popup was answered.
void MiniEventWelcomePopupView::ButtonClick() {
  OnPlayClicked.Raise();
  if (const auto& scheduler = MetaPopupScheduler()) scheduler->System().CallToAction();
}

void MiniEventWelcomePopupView::SetViewData(
    std::shared_ptr<const CollectionGameEventPopupData> viewData) {
  _viewData = std::move(viewData);
}

void MiniEventWelcomePopupView::SetBoardAddons(const std::vector<std::string>& boardAddonIds) {
  ShowMarkers(_activateObjectByIds, boardAddonIds);
}

// Call after SetViewData. Each part checks for the data and widgets it needs and returns early
// without them, so one missing part does not stop the others.
void MiniEventWelcomePopupView::Init() {
  SetEventName();
  SetEventDescription();
  SetTimer();
  SetCollectionBar();
}

void MiniEventWelcomePopupView::SetEventName() {
  if (!_eventTitle || !_viewData || !_viewData->ApplicationSetting) return;
  const auto& settings = *_viewData->ApplicationSetting;
  _eventTitle->SetText(GameEventText(settings.NameKey, settings.Name));
}

void MiniEventWelcomePopupView::SetEventDescription() {
  if (!_eventDescription || !_viewData || !_viewData->ApplicationSetting) return;
  const auto& settings = *_viewData->ApplicationSetting;
  _eventDescription->SetText(GameEventText(settings.DescriptionKey, settings.Description));
}

void MiniEventWelcomePopupView::SetTimer() {
  if (!_timer || !_viewData || !_viewData->Competition) return;
  _timer->Initialize(_viewData->Competition->Definition().EndTimeUtc, LabelTimer::Format::Hsm);
  _timer->StartTimer();
}

void MiniEventWelcomePopupView::SetCollectionBar() {
  if (!_collectionBar || !_viewData || !_viewData->ApplicationSetting) return;
  const RewardLadder& ladder = _viewData->ApplicationSetting->RewardLadder;
  if (ladder.Steps.empty()) return;
  const int score = _viewData->Player ? static_cast<int>(_viewData->Player->GetScore()) : 0;
  const RewardLadderStep& step = CalculateStep(ladder, score);
  _collectionBar->SetReward(step.RewardResources);
  _collectionBar->SetCollectionItem(_viewData->CollectionSprite);
  // The bar counts within the current step, not the whole score: the amount collected on this step
  // against what the step asks for.
  _collectionBar->SetProgress(CalculateCollectedResourceOnThisStep(ladder, score), step.Amount);
}

}  // namespace tessary
