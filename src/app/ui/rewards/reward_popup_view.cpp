/*
 * Stages a reward popup around a box, from its opening to the flight of the items. Setup has to
 * come first, as it picks the box that the other steps use. DisplayRewards then starts the box and
 * prepares hidden items, and the box's own events drive the rest: one fans the items out, the
 * other turns on the claim button. A click only raises OnClaimRewards; the items fly when
 * ClaimRewards is called.
 */
#include "app/ui/rewards/reward_popup_view.h"

#include <algorithm>
#include <utility>

#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"

namespace tessary {
namespace {

constexpr Seconds kBackgroundFadeTime = 0.3s;
constexpr Seconds kBackgroundStepTime = 400ms;
constexpr Seconds kPauseBeforeShow = 100ms;
constexpr Seconds kFanOutTime = 0.4s;
constexpr float kStartScale = 0.3f;
constexpr float kWidestSpacing = 300;
constexpr float kNarrowestSpacing = 180;
constexpr int kItemsAtNarrowest = 5;
// Between the middles of the outermost items, so that a long row stays on screen.
constexpr float kWidestRow = 900;

}  // namespace

void RewardPopupView::Setup(CurrencyModelAmounts rewards, Handle<IRewardBox> box,
                            device::AudioCenterController& audio) {
  _rewards = std::move(rewards);
  _rewardBox = box;
  _isExternalBox = static_cast<bool>(box);
  SetButtonState(false);
  if (_isExternalBox) {
    box->BoxObject().SetParent(&*_parent, Keep::World);
  } else {
    // The caller's mistake must not cost the player the rewards.
    CDebug::LogError("InstantiateNewBox not implemented.", this);
    _rewardBox = _spareBox.Instantiate(&*_parent).RequireComponent<IRewardBox>();
  }
  _rewardBox->Setup(audio);
}

Task<> RewardPopupView::DisplayRewards() {
  // Both listeners are in place before the box is started below, so that neither event is missed.
  _rewardBox->OnOpened.Next(*this).Then(*this, [this] { FanOut(); }).Forget();
  _rewardBox->OnOpenedDone.Next(*this)
      .Then(*this,
            [this] {
              SetButtonState(true);
              OnRewardDisplayed.Raise();
            })
      .Forget();

  co_await Delay(kPauseBeforeShow);
  _isExternalBox ? _rewardBox->Show(_parent->GetTransform().Position()) : _rewardBox->Open();
  for (const CurrencyModelAmountPair& reward : _rewards) {
    // A reward without a model gets no item, so FanOut goes by the size of _items and leaves no
    // gap in the row.
    if (!reward.CurrencyModel) continue;
    AnimatableItemView& item = Clone(*_rewardItemView, &_rewardBox->GetRewardStart());
    item.GetTransform().SetLocalPosition(Vec3{0});
    item.Object().SetActive(false);
    item.SetupHoldingCounter(reward);
    _items.emplace_back(item);
  }
  OnRewardDisplayed.Raise();
}

Task<> RewardPopupView::SetBackgroundState(bool state) {
  _background->SetAlpha(0);
  _background->Object().SetActive(state);
  Tween::Fade(_background, 1, kBackgroundFadeTime);
  // The fade is not awaited; this delay of 0.4 s outlasts its 0.3 s.
  co_await Delay(kBackgroundStepTime);
}

Task<> RewardPopupView::ClaimRewards() {
  std::vector<Task<>> flights;
  for (const auto& item : _items) {
    if (item) flights.push_back(item->AnimateToPosition(true));
  }
  co_await WhenAll(std::move(flights));
  OnRewardsClaimed.Raise();
}

void RewardPopupView::SetButtonState(bool state) {
  // Dropping the old subscription first keeps repeated calls with true from raising OnClaimRewards
  // twice for one click.
  _clicks.Cancel();
  _claimButton->SetInteractable(state);
  _claimButtonText->SetActive(state);
  if (!state) return;
  _clicks = _claimButton->OnButtonClick.Subscribe(*this, [this] {
    // Off before the event goes out, so that a second tap cannot claim again.
    SetButtonState(false);
    OnClaimRewards.Raise();
  });
}

Vec3 RewardPopupView::GetItemViewPos(int count, int index, Vec3 centre) const {
  // Three items are halfway from 1 to 5, so they get a spacing of 240 and stand at -240, 0 and 240
  // before scaling.
  float spacing = Lerp(kWidestSpacing, kNarrowestSpacing, InverseLerp(1, kItemsAtNarrowest, count));
  // A lone item has no gaps to divide by. Seven items have six, so none may be wider than 150.
  if (count > 1) spacing = std::min(spacing, kWidestRow / (count - 1));
  centre.x += spacing * (index - (count - 1) / 2.0f) * GetTransform().WorldScale().x;
  return centre;
}

void RewardPopupView::Describe(Fields& f) {
  NavigationLayerView::Describe(f);
  f("ClaimButton", _claimButton)("ClaimButtonText", _claimButtonText)("BoxParent", _parent);
  f("Background", _background)("RewardItemView", _rewardItemView)("SpareBox", _spareBox);
}

void RewardPopupView::FanOut() {
  const Vec3 centre = _rewardBox->GetRewardDisplay().GetTransform().Position();
  const int count = static_cast<int>(_items.size());
  for (int i = 0; i < count; ++i) {
    SceneObject& item = _items[i]->Object();
    item.GetTransform().SetLocalScale(kStartScale);
    item.SetActive(true);
    Tween::Scale(item, 1.0f, kFanOutTime).With(Ease::OutBack);
    Tween::Move(item, GetItemViewPos(count, i, centre), kFanOutTime);
  }
}

}  // namespace tessary
