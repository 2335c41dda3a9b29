// One product's tile. Which template it comes from is the product's own choice (ProductViewKey).
#pragma once

#include "app/ui/common/ui_button.h"
#include "app/ui/resources/product_views.h"
#include "economy/purchasing/i_purchasing_api.h"
#include "platform/engine/animation/clip_player.h"

namespace tessary::shop {

class ShopProductView : public Component {
 public:
  virtual void Setup(const economy::ProductPtr& product);
  // Says why nothing was bought, unless the store's own sheet has had the last word.
  void ShowFailure(economy::PurchaseError error);

  // The picture's, from which the goods fly. Null if there is none.
  RectTransform* ContentTransform() const;

  Event<economy::ProductPtr> OnPurchaseClicked;

  void Describe(Fields& f) override;

 private:
  void SetBadge(const economy::IProduct& product);

  Handle<UIButton> _purchaseButton;
  // All the others may be missing.
  Handle<ProductPriceView> _productPriceView;
  Handle<Image> _productImage;
  Handle<ProductContentView> _productContentView;
  Handle<Image> _badge;
  Handle<Text> _badgeText;
  Handle<ClipPlayer> _failureAnimation;
  Handle<Text> _failureText;
};

}  // namespace tessary::shop
