// The strip with two currency counters that outlasts every scene. It never follows navigation by
// itself: a screen sets it when it shows, and puts it back when it hides.
#pragma once

#include "app/meta/shop/shop_popup.h"
#include "app/ui/top_bar/top_bar_model.h"
#include "foundation/scopes/configurator.h"

namespace tessary {

class TopBarController final : public Owner, public IDisposable {
 public:
  TopBarController(TopBarModel& model, const TopBarConfig& config, IShopPopup* miniShop);

  // By currency ids, the first being the right-hand one; an empty id leaves its slot empty.
  void SetupTopBar(std::string_view resource01, std::string_view resource02, bool newDefault) {
    _model.SetupTopBar(resource01, resource02, newDefault);
  }
  void RevertToDefaultSetup() { _model.RevertTopBarSetup(); }
  void SetVisible(bool first, bool second) { _model.SetVisibility(first, second); }
  void SetVisible(bool visible) { SetVisible(visible, visible); }

  void AllowOpenShop(bool state) { _allowShop = state; }
  void OpenShop();
  void CloseShopIfActive();

  void Dispose() override;

 private:
  TopBarModel& _model;
  Handle<TopBarView> _view;
  IShopPopup* _miniShop;
  Task<> _shopVisit;
  bool _allowShop = true;
};

class TopBarConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

}  // namespace tessary
