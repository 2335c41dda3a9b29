// The menu's shop page, which is drawn anew whenever it becomes the active tab.
#pragma once

#include "app/ui/top_bar/top_bar_controller.h"
#include "features/shop/catalogue/shop_controller.h"
#include "menu/tabs/content_controller.h"

namespace tessary::menu {

class ShopTabView final : public TabView {
 public:
  void Setup(TopBarController& topBarController) { _topBarController = topBarController; }

  Task<> OnWillShow() override;
  Task<> OnWillHide() override;

  void Describe(Fields& f) override;

  Handle<shop::ShopView> ShopView;

 private:
  Handle<TopBarController> _topBarController;
};

class ShopTabController final : public Owner {
 public:
  ShopTabController(shop::ShopController& shopController, ShopTabView& view,
                    ContentModel& contentModel, TopBarController& topBarController);
};

}  // namespace tessary::menu
