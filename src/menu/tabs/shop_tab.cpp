/*
 * Brings up the top bar while the shop tab is on view, puts it back when the tab leaves, and sets
 * the shop up on each change to that tab.
 */
#include "menu/tabs/shop_tab.h"

namespace tessary::menu {

Task<> ShopTabView::OnWillShow() {
  // Without a top bar controller the tab still shows, and only the bar is left alone.
  if (_topBarController) _topBarController->SetVisible(true, false);
  return Task<>::Resolved();
}

Task<> ShopTabView::OnWillHide() {
  if (_topBarController) _topBarController->RevertToDefaultSetup();
  return Task<>::Resolved();
}

void ShopTabView::Describe(Fields& f) {
  TabView::Describe(f);
  f("ShopView", ShopView);
}

ShopTabController::ShopTabController(shop::ShopController& shopController, ShopTabView& view,
                                     ContentModel& contentModel,
                                     TopBarController& topBarController) {
  view.Setup(topBarController);
  contentModel.ActiveViewChanged.Subscribe(
      *this, [&shopController, &view](int, const MenuButtonConfig& tab, SlideDirection) {
        // Compares the config's name as written, not the lower-case term of the button's label.
        if (tab.Name == "Shop") shopController.Setup(*view.ShopView, "ShopMainConfig");
      });
}

}  // namespace tessary::menu
