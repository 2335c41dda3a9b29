// What a player who is short of a currency earned by playing (coins) is shown instead of the shop:
// the missing currency, and a button that starts a game to earn more. The top bar is hidden while
// it is open.
#pragma once

#include "app/ui/common/ui_button.h"
#include "app/ui/common/ui_popup_view.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "economy/currencies/currency.h"

namespace tessary {
class CoreMetaController;
class Image;
class TessaryWalletWrapper;
class TopBarController;
namespace economy {
class ICurrencyApi;
class IReadOnlyCurrencyInstance;
}  // namespace economy
}  // namespace tessary

namespace tessary::shop {

struct NotEnoughCurrencyPopupData {
  const economy::ICurrency* CostCurrency = nullptr;
};

class NotEnoughCurrencyPopupView final : public UIPopupView {
 public:
  // Without a currency, the error is reported and the texts stay empty.
  void Setup(const NotEnoughCurrencyPopupData& data, const TessaryWalletWrapper& walletWrapper);

  Event<> OnPlayButtonPressed;

  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void SetName();
  void SetIcon();
  void ButtonPressed() { OnPlayButtonPressed.Raise(); }

  Handle<Text> _header, _subHeader;
  Handle<Image> _currencyIcon;
  Handle<Text> _currencyEarnMessage;
  Handle<UIButton> _button;
  NotEnoughCurrencyPopupData _data;
  const TessaryWalletWrapper* _walletWrapper = nullptr;
  const economy::IReadOnlyCurrencyInstance* _currency = nullptr;
};

class NotEnoughCurrencyPopupController final : public NavigationLayerController {
 public:
  NotEnoughCurrencyPopupController(UIFlowController& flowController,
                                   const TessaryWalletWrapper& walletWrapper,
                                   economy::ICurrencyApi& currencyApi,
                                   device::AudioCenterController& audioCenterController,
                                   TopBarController& topBarController,
                                   CoreMetaController& coreMetaController)
      : NavigationLayerController(flowController, audioCenterController),
        _walletWrapper(walletWrapper),
        _currencyApi(currencyApi),
        _coreMetaController(coreMetaController),
        _topBarController(topBarController) {}

  NotEnoughCurrencyPopupController& Setup(NotEnoughCurrencyPopupData data);
  std::string ViewResource() const override { return "NotEnoughCurrencyPopup"; }

  economy::ICurrencyApi& CurrencyApi() const { return _currencyApi; }

 private:
  void ViewWillShow() override;
  void ViewWillHide() override;
  void LoadCore();

  NotEnoughCurrencyPopupData _data;
  const TessaryWalletWrapper& _walletWrapper;
  economy::ICurrencyApi& _currencyApi;
  CoreMetaController& _coreMetaController;
  TopBarController& _topBarController;
};

}  // namespace tessary::shop
