// The free gift in a shop: its amount, and a button that counts down until it can be claimed.
#pragma once

#include "app/ui/common/ui_timer_button.h"
#include "app/ui/items/animatable_item_view.h"
#include "features/shop/free_currency/free_currency_model.h"

namespace tessary::shop {

class FreeCurrencyButton final : public UITimerButton {
 public:
  FreeCurrencyButton() { SetReadyText("00:00"); }

  void Describe(Fields& f) override;

 private:
  void SetButtonAsActive() override;
  void SetButtonAsInactive() override;
  void SetupButton(bool claimable);

  Handle<SceneObject> _timerObject;
  // The claimable and the waiting look.
  Handle<SceneObject> _buttonEnabled;
  Handle<SceneObject> _buttonDisabled;
};

class FreeCurrencyView final : public Component {
 public:
  // Follows the model from then on, whichever shop the claim is made in.
  void Setup(const FreeCurrencyModel& model);
  // Flies the gift to its counter, which is released even if that fails.
  void AnimationTransaction(const CurrencyModelAmountPair& gift);

  Event<> OnFreeCurrencyButtonClicked;

  void Describe(Fields& f) override;

 private:
  void SetupCurrency(const FreeCurrencyModel::FreeCurrencyItem& item);

  Handle<Image> _buttonIcon;
  Handle<Text> _amountText;
  Handle<FreeCurrencyButton> _freeCurrencyButton;
  Handle<AnimatableItemView> _itemView;
};

}  // namespace tessary::shop
