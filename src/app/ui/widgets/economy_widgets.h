// Widgets that show prices and rewards, and one that grants a reward.
#pragma once

#include <vector>

#include "app/shell/language/script_localization.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/ui/items/animatable_item_view.h"
#include "app/ui/resources/product_views.h"
#include "app/ui/widgets/widget.h"
#include "framework/quenby/events/ui_event.h"
#include "framework/quenby/models/model.h"

namespace tessary::widgets {

class ProductPriceWidget final : public Widget {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  void OnDestroy() override { _label.EndLifetime(); }

  PriceLabel::Parts _parts{.LoadingTerm = std::string(ScriptTerms::product_loading)};
  Input<economy::ProductPtr> _inputProduct;
  PriceLabel _label;
};

// An item for each reward, set up anew only when their number differs from the items made so far.
// It can fly the first lot to their counters by itself, and then run actions.
class ItemViewsWidget final : public Widget {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  ActionList Actions() const override { return _animationCompleteActions; }
  void Rebuild(const CurrencyModelAmounts& pairs);
  Task<> AnimateItems();

  Handle<SceneObject> _content;
  Handle<ItemView> _itemView;
  bool _autoAnimate = false;
  Seconds _animateAfterSeconds = 1.5s;
  bool _scaleOnInstantiate = false;
  ActionList _animationCompleteActions;

  Input<CurrencyModelAmounts> _inputCurrencyModelAmountPairs;
  std::vector<Handle<ItemView>> _instantiatedItemViews;
};

class GiveRewardsModel final : public quenby::Model {
 public:
  quenby::Observable<int> RewardAmount{*this, "RewardAmount"};
  quenby::Observable<std::string> RewardType{*this, "RewardType"};
  quenby::Observable<ITransactionController*> TransactionController{*this, "TransactionController"};
};

// Grants the first reward that it is given, flies it to its counter, and raises an event.
class GiveRewardsWidget final : public Widget {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  Task<> Grant(std::shared_ptr<GiveRewardsModel> model);
  void CreateItems(const CurrencyModelAmounts& received);

  std::shared_ptr<quenby::UIEvent> _giveRewardDone;
  std::vector<Handle<SceneObject>> _rewardParents;  // One for each item.
  Handle<AnimatableItemView> _rewardItemView;
  Seconds _delayBeforeReward{0};
  Seconds _delayAfterReward{0};

  Input<std::shared_ptr<GiveRewardsModel>> _model;
  std::vector<Handle<AnimatableItemView>> _rewardItemViews;
  bool _hasGranted = false;
};

}  // namespace tessary::widgets
