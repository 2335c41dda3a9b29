/*
 * Runs a gift popup from payment to closing. When the popup is about to show, the controller hands
 * the gift's rewards to the transaction controller and, without awaiting an outcome, starts the
 * wait for the tap. A successful predicted result is recorded and then fills the view with items.
 * The tap leads to the callback, the hide animation and the flight of the items, and then the
 * popup is closed by force.
 */
#include "menu/gifts/gift_popup.h"

#include "app/shell/transactions/currency_transactions.h"
#include "foundation/logging/report_error.h"
#include "platform/core/async/waits.h"
#include "platform/core/log/log.h"

namespace tessary::menu {
namespace {

constexpr Seconds kShrinkTime = 0.7s;

}  // namespace

void GiftPopupView::SetupRewards(const CurrencyModelAmounts& rewards) {
  auto& grid = RequireComponent<WelcomeBackGridManager>();
  for (const CurrencyModelAmountPair& reward : rewards) {
    // The row places the slot, and leaves the item free to fly.
    SceneObject& slot = SceneObject::Create("Slot", &grid.GetRowTransform());
    // The slot takes the template's size, so the row spaces by that and not by the item's later
    // scale.
    slot.GetTransform().SetSize(_rewardItemView->GetTransform().SizeDelta());
    _itemEffects.emplace_back(_itemEffect->Clone(&slot));
    _rewardItems.emplace_back(Clone(*_rewardItemView, &slot))->SetupHoldingCounter(reward);
    grid.UpdateRowSpacing();
  }
  // Must follow the loop, as the scale depends on the final number of items.
  grid.UpdateScale(_rewardItems);
}

Task<> GiftPopupView::ClaimReward(std::function<void()> tapped) {
  co_await _claimRewardButton->Clicked.Next(*this);
  _claimRewardButton->SetInteractable(false);
  _tapToClaimText->SetActive(false);
  tapped();
  co_await HideAnimation();
  co_await AnimateRewards();
}

Task<> GiftPopupView::AnimateRewards() {
  // The effects stay behind in the slots, so they go before the items leave.
  for (const Handle<SceneObject>& effect : _itemEffects) effect->Destroy();
  std::vector<Task<>> flights;
  for (const Handle<AnimatableItemView>& item : _rewardItems) {
    // Undoes the enlargement from UpdateScale while the item is in flight.
    Tween::Scale(item, 1.0f, kShrinkTime).With(Ease::InOutCubic);
    flights.push_back(item->AnimateToPosition(true));
  }
  co_await WhenAll(std::move(flights));
}

void GiftPopupView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("ClaimRewardButton", _claimRewardButton)("TapToClaimText", _tapToClaimText);
  f("ItemEffect", _itemEffect)("RewardItemView", _rewardItemView);
}

void GiftPopupController::ViewWillShow() {
  Gift gift = GetGift();
  _transactionController.HandleTransaction(
      TransactionResourceKeys::Receive({gift.EconomyReason}, std::move(gift.Rewards)), *this,
      {.OnPredictedResult =
           [this, failure = gift.FailureMessage](const TransactionResult& result) {
             // Returning here keeps RecordPayment and the items for a successful result.
             if (!result.Success) return ReportError(failure);
             RecordPayment();
             View<GiftPopupView>().SetupRewards(result.ReceivedResources);
           },
       .OnError =
           [this, failure = gift.FailureMessage](std::exception_ptr error) {
             ReportError(fmt::format("{}: {}", failure, MessageOf(error)));
             ForceCloseView();
           }});
  CloseWhenClaimed().Forget();
}

Task<> GiftPopupController::CloseWhenClaimed() {
  co_await View<GiftPopupView>().ClaimReward([this] { OnClaimed(); });
  // Even if another layer has opened above it: nothing is left here for the player to close.
  ForceCloseView();
}

}  // namespace tessary::menu
