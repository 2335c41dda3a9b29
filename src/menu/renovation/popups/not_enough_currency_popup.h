// Says that the wallet is short of what a task costs, and how to earn more.
#pragma once

#include "app/ui/common/ui_popup_view.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "platform/engine/draw/image.h"

namespace tessary::economy {
class ICurrency;
}

namespace tessary::menu {

struct NotEnoughCurrencyPopupData {
  // Null when the wallet knows no such currency.
  const economy::ICurrency* CostCurrency = nullptr;
};

class NotEnoughCurrencyPopupView final : public UIPopupView {
 public:
  void Setup(const NotEnoughCurrencyPopupData& data);
  void Describe(Fields& f) override;

 private:
  Handle<Image> _currencyIcon;
  Handle<Text> _message;
};

class NotEnoughCurrencyPopupController final : public NavigationLayerController {
 public:
  using NavigationLayerController::NavigationLayerController;

  NotEnoughCurrencyPopupController& Setup(NotEnoughCurrencyPopupData data) {
    _data = data;
    return *this;
  }
  std::string ViewResource() const override { return "NotEnoughCurrencyPopup"; }

 private:
  void ViewWillShow() override { View<NotEnoughCurrencyPopupView>().Setup(_data); }

  NotEnoughCurrencyPopupData _data;
};

}  // namespace tessary::menu
