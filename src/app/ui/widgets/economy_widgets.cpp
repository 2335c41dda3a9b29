/*
 * Shows prices and rewards that arrive on input ports, and grants a reward through a transaction
 * controller. The item list reuses the views it has made and can fly them off once after its first
 * input, running its actions when the last has landed. The granting widget runs once: it hands
 * over the transaction, makes its items in the callback for the predicted result, and after a
 * delay flies them and raises its event.
 */
#include "app/ui/widgets/economy_widgets.h"

#include <utility>

#include "app/shell/currencies/currency_models.h"
#include "app/shell/transactions/currency_transactions.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/layout/layout_group.h"

namespace tessary::widgets {
namespace {

constexpr Seconds kGrowTime = 0.3s;
constexpr Seconds kPauseAfterLanding = 500ms;
const std::string kGiveRewardsReason = "friends_reward";

}  // namespace

void ProductPriceWidget::Describe(Fields& f) {
  Widget::Describe(f);
  f("IconParent", _parts.IconHolder)("IconImage", _parts.Icon)("PriceText", _parts.PriceText);
}

void ProductPriceWidget::SetupPorts(PortBuilder& ports) {
  _inputProduct = ports.CreateInput<economy::ProductPtr>("IProduct");
}

void ProductPriceWidget::OnInputsChanged(bool) {
  // Without a product the label stays as it was.
  if (const auto product = _inputProduct.Value()) _label.Show(product, _parts);
}

void ItemViewsWidget::Describe(Fields& f) {
  Widget::Describe(f);
  f("Content", _content)("ItemView", _itemView)("ScaleOnInstantiate", _scaleOnInstantiate);
  f("AutoAnimate", _autoAnimate)("AnimateAfterSeconds", _animateAfterSeconds);
  f("OnAnimationComplete", _animationCompleteActions);
}

void ItemViewsWidget::SetupPorts(PortBuilder& ports) {
  _inputCurrencyModelAmountPairs =
      ports.CreateInput<CurrencyModelAmounts>("CurrencyModelAmountPairs");
}

void ItemViewsWidget::OnInputsChanged(bool isInitialChange) {
  const CurrencyModelAmounts pairs = _inputCurrencyModelAmountPairs.Value();
  // Empty handles go first, since Rebuild dereferences each one that is left. A loss forces a
  // rebuild even if the sizes now agree: with three views, one gone and two new pairs, the two
  // left may still show other rewards.
  const bool someHaveFlown = std::erase(_instantiatedItemViews, Handle<ItemView>()) > 0;
  if (someHaveFlown || pairs.size() != _instantiatedItemViews.size()) Rebuild(pairs);
  if (isInitialChange && _autoAnimate) AnimateItems().Forget();
}

void ItemViewsWidget::Rebuild(const CurrencyModelAmounts& pairs) {
  // Views are added but not removed here. With five views and three pairs, the loop below sets up
  // the first three and switches the last two off.
  while (_instantiatedItemViews.size() < pairs.size())
    _instantiatedItemViews.emplace_back(Clone(*_itemView, &*_content));

  for (std::size_t i = 0; i < _instantiatedItemViews.size(); ++i) {
    ItemView& view = *_instantiatedItemViews[i];
    view.Object().SetActive(i < pairs.size());
    if (i >= pairs.size()) continue;
    view.Setup(pairs[i]);
    // Whoever paid the reward has held its counter back.
    auto* flying = dynamic_cast<AnimatableItemView*>(&view);
    if (flying && pairs[i].CurrencyModel) flying->ReleaseOnLanding(*pairs[i].CurrencyModel);
    if (!_scaleOnInstantiate) continue;
    // Reused views shrink to nothing and grow again too, not just new ones.
    view.GetTransform().SetLocalScale(0);
    Tween::Scale(view, 1.0f, kGrowTime);
  }
}

Task<> ItemViewsWidget::AnimateItems() {
  co_await Delay(_animateAfterSeconds);
  // A row would close its gaps, and pull the items back into them.
  if (auto* layout = _content->GetComponent<LayoutGroup>()) layout->SetEnabled(false);
  // The flights are collected first and awaited together, so that the items fly at the same time.
  std::vector<Task<>> landings;
  for (const auto& view : _instantiatedItemViews) {
    const auto flying = view.As<AnimatableItemView>();
    if (!flying || !flying->Object().IsActiveSelf()) continue;
    // An item counts as landed at its trigger or at the end of its flight, whichever comes first.
    // A cancelled wait for the trigger is swallowed, so it does not break off the wait for the
    // others.
    const Task<> landed = SuppressCancellation(flying->OnAnimTrigger.Next(*flying));
    landings.push_back(WhenAny(landed, flying->AnimateToPosition(true)));
  }
  co_await WhenAll(std::move(landings));
  co_await Delay(kPauseAfterLanding);
  if (auto* layout = _content->GetComponent<LayoutGroup>()) layout->SetEnabled(true);
  // Actions run one by one because any of them may end this widget, which is asked before each.
  for (const auto& action : _animationCompleteActions) {
    if (IsAlive()) Run({action});
  }
}

void GiveRewardsWidget::Describe(Fields& f) {
  Widget::Describe(f);
  f("GiveRewardDone", _giveRewardDone)("RewardParents", _rewardParents)("RewardItemView",
                                                                        _rewardItemView);
  f("DelayBeforeReward", _delayBeforeReward)("DelayAfterReward", _delayAfterReward);
}

void GiveRewardsWidget::SetupPorts(PortBuilder& ports) {
  _model = ports.CreateInput<std::shared_ptr<GiveRewardsModel>>("GiveRewardsModel");
}

void GiveRewardsWidget::OnInputsChanged(bool) {
  // The flag is set before the grant starts, so later inputs do nothing, even if the first grant
  // fails.
  if (!std::exchange(_hasGranted, true)) Grant(_model.Value()).Forget();
}

// The model is taken by value, so the coroutine shares its ownership across the waits.
Task<> GiveRewardsWidget::Grant(std::shared_ptr<GiveRewardsModel> model) {
  if (!model || !model->TransactionController())
    throw std::logic_error("There is no reward to give");
  const auto transaction = TransactionResourceKeys::Receive(
      {kGiveRewardsReason}, {{model->RewardType(), model->RewardAmount()}});
  co_await NextFrame();
  // The result is not awaited here. The loop below flies only the items that the callback has made
  // by the end of the delay.
  model->TransactionController()->HandleTransaction(
      transaction, *this, {.OnPredictedResult = [this](const TransactionResult& result) {
        CreateItems(result.ReceivedResources);
      }});
  co_await Delay(_delayBeforeReward);

  std::vector<Task<>> flights;
  for (const auto& item : _rewardItemViews) {
    if (item) flights.push_back(item->AnimateToPosition(true));
  }
  co_await WhenAll(std::move(flights));
  co_await Delay(_delayAfterReward);
  if (_giveRewardDone) _giveRewardDone->Raise();
}

void GiveRewardsWidget::CreateItems(const CurrencyModelAmounts& received) {
  for (std::size_t i = 0; i < received.size(); ++i) {
    // With three resources and two parents, the third is logged and gets no item, while the first
    // two still appear.
    if (i >= _rewardParents.size()) {
      CDebug::LogError("Not enough reward parents for transaction " + kGiveRewardsReason, this);
      continue;
    }
    _rewardItemViews.emplace_back(Clone(*_rewardItemView, &*_rewardParents[i]))
        ->SetupHoldingCounter(received[i]);
    _rewardParents[i]->SetActive(true);
  }
}

}  // namespace tessary::widgets
